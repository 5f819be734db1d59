# Menu rebuild benchmark: cost per entry of the tray and connect-on-launch rebuilds at
# 10, 100 and 1000 devices, and whether replaced entries accumulate.
add_executable(calyra_menus_benchmark ${CMAKE_CURRENT_LIST_DIR}/menus.cpp)
target_link_libraries(calyra_menus_benchmark PRIVATE calyracore)
