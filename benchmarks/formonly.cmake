# Writes the window's Designer form with the project's own widget classes replaced by the Qt
# classes they extend, so a program without the application's code can build the same form.
#
#   cmake -DFORM=<app/calyra.ui> -DOUTPUT=<copy.ui> -P formonly.cmake
file(READ "${FORM}" form)
string(REGEX MATCHALL "<customwidget>.*</customwidget>" declarations "${form}")
string(REGEX MATCHALL "<customwidget>[^<]*<class>[^<]+</class>[^<]*<extends>[^<]+</extends>" pairs "${declarations}")
foreach(pair IN LISTS pairs)
    string(REGEX REPLACE ".*<class>([^<]+)</class>.*<extends>([^<]+)</extends>.*" "\\1;\\2" names "${pair}")
    list(GET names 0 own)
    list(GET names 1 base)
    string(REPLACE "class=\"${own}\"" "class=\"${base}\"" form "${form}")
endforeach()
string(REGEX REPLACE "[ \t]*<customwidgets>.*</customwidgets>[ \t]*\n?" "" form "${form}")
if(form MATCHES "<customwidget>")
    message(FATAL_ERROR "formonly.cmake: ${FORM} still names a widget class of its own")
endif()
file(WRITE "${OUTPUT}.new" "${form}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
