# Test doubles of the sink engine's platform; window tests link them too.
add_library(calyrasinkdoubles STATIC
    ${CMAKE_CURRENT_LIST_DIR}/fakesinkplatform.h ${CMAKE_CURRENT_LIST_DIR}/fakesinkplatform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fakemediakeyinjector.h ${CMAKE_CURRENT_LIST_DIR}/fakemediakeyinjector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fakesleepmonitor.h
    ${CMAKE_CURRENT_LIST_DIR}/fakephoneplayer.h ${CMAKE_CURRENT_LIST_DIR}/fakephoneplayer.cpp
)
target_include_directories(calyrasinkdoubles PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
find_package(Threads REQUIRED)
target_link_libraries(calyrasinkdoubles PUBLIC calyracore Threads::Threads)

calyra_add_test(tst_sinkengine SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sinkengine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sinkfixture.h LIBRARIES calyrasinkdoubles LABELS sink)
calyra_add_test(tst_sinkdiscovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sinkdiscovery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sinkfixture.h LIBRARIES calyrasinkdoubles LABELS sink)
calyra_add_test(tst_mediakeys SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mediakeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sinkfixture.h LIBRARIES calyrasinkdoubles LABELS sink)
calyra_add_test(tst_streamcodec SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_streamcodec.cpp LABELS sink)
