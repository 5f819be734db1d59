# Release notes benchmark: the longest event-loop gap while the dialog reads hostile notes.
add_executable(calyra_notes_benchmark ${CMAKE_CURRENT_LIST_DIR}/notes.cpp)
target_link_libraries(calyra_notes_benchmark PRIVATE calyracore)
