# Fails when a lower floor includes from the one above it: the engine, the mixer, the update
# checker and the plain widgets are built and tested without the window, so none of them may
# reach into app/ (what they need from it is handed to them at construction).
#
#   cmake -DROOT=<source tree> -P floors.cmake
if(NOT ROOT)
    message(FATAL_ERROR "floors.cmake: ROOT names no source tree")
endif()
set(lower_floors sink audio update widgets)
set(climbs "")
foreach(floor IN LISTS lower_floors)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}"
        "${ROOT}/${floor}/*.h" "${ROOT}/${floor}/*.cpp" "${ROOT}/${floor}/*.in")
    foreach(file IN LISTS files)
        file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*app/")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            list(APPEND climbs "${file}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(climbs)
    list(JOIN climbs "\n  " listed)
    message(FATAL_ERROR "Lower floors include from app/:\n  ${listed}")
endif()
list(JOIN lower_floors ", " named)
message(STATUS "No include in ${named} climbs to app/")
