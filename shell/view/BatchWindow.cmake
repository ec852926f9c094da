# The Batch window (Qt Widgets) over the batch runner, and its tests.
add_library(wl_shell_batch_view view/BatchWindow.cpp)
target_include_directories(wl_shell_batch_view PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/view)
target_link_libraries(wl_shell_batch_view PUBLIC wl_shell Qt6::Widgets)

wordloom_add_test(batch_view_tests
  SOURCES view/tests/BatchViewTestMain.cpp view/tests/BatchWindowTest.cpp
  LIBS wl_shell_batch_view)
target_include_directories(batch_view_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
