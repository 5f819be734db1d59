# Device list, connection control, tray menus and media controls of the main window.
add_library(calyradevicewindow STATIC
    ${CMAKE_CURRENT_LIST_DIR}/devicewindow.h ${CMAKE_CURRENT_LIST_DIR}/devicewindow.cpp)
target_include_directories(calyradevicewindow PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(calyradevicewindow PUBLIC calyratestsupport calyrasinkdoubles)

foreach(test tst_devicelist tst_connection tst_traymenu tst_mediacontrols tst_following tst_phoneplayer)
    calyra_add_test(${test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp LIBRARIES calyradevicewindow)
endforeach()

calyra_add_test(tst_reconnector SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reconnector.cpp LABELS app)
