# The window's update flow against a local update server (see ../update/cannedhttpserver.h).
# No system bus: the discovery agent fails fast instead of reaching a real Bluetooth stack.
calyra_add_test(tst_updateflow
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_updateflow.cpp
    LIBRARIES calyrahttptestserver
    ENVIRONMENT "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/calyra-test-bus"
    LABELS app update)
