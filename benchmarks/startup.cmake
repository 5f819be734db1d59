# Start-up benchmark: the real application against a bare window, to the first painted frame.
# A probe library is preloaded into both, so neither program carries measuring code.
add_library(calyra_startup_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/startupprobe.cpp)
target_link_libraries(calyra_startup_probe PRIVATE Qt6::Widgets)

add_executable(calyra_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_barewindow.cpp)
target_include_directories(calyra_bare_window PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(calyra_bare_window PRIVATE Qt6::Widgets)

add_executable(calyra_startup_benchmark ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_link_libraries(calyra_startup_benchmark PRIVATE Qt6::Core)
target_compile_definitions(calyra_startup_benchmark PRIVATE
    CALYRA_APPLICATION="$<TARGET_FILE:calyra>"
    CALYRA_BARE_WINDOW="$<TARGET_FILE:calyra_bare_window>"
    CALYRA_STARTUP_PROBE="$<TARGET_FILE:calyra_startup_probe>")
add_dependencies(calyra_startup_benchmark calyra calyra_bare_window calyra_startup_probe)
