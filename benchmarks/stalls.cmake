# Stall benchmark: the main window's longest event-loop gap while BlueZ or the sound server
# hang. Run it under with-bluez-mock.sh --scene demo.
add_executable(calyra_stall_benchmark ${CMAKE_CURRENT_LIST_DIR}/stalls.cpp)
target_link_libraries(calyra_stall_benchmark PRIVATE calyracore)
