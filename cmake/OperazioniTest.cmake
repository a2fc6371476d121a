# add_operazioni_test(<name> LOGIC|SCREENS <sources...>)
# One QtTest executable and its ctest entry. Screen tests run on the offscreen platform.
function(add_operazioni_test name kind)
  qt_add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support)
  if(kind STREQUAL "LOGIC")
    target_link_libraries(${name} PRIVATE operazioni_logic Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE operazioni_screens Qt6::Test)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
