# The main window's shell: form, start-up, settings file, life cycle and exit.
# No system bus: the discovery agent fails fast instead of reaching a real Bluetooth stack.
set(_shell_env "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/calyra-test-bus")
foreach(_shell_test tst_form tst_appversion tst_settings tst_lifecycle)
    calyra_add_test(${_shell_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_shell_test}.cpp ${CMAKE_CURRENT_LIST_DIR}/shellwindow.h
        LIBRARIES calyrasinkdoubles
        ENVIRONMENT ${_shell_env}
        LABELS app)
endforeach()
