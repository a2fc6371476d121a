# add_operazioni_test(<name> LOGIC|SYSTEM|PLATFORM|SCREENS <sources...>)
# One QtTest executable and its ctest entry: LOGIC links the logic alone, SYSTEM adds the files and
# threads (Qt Core only), PLATFORM the Qt implementations of the interfaces, SCREENS every screen and the program's wiring of them.
# Screen tests run on the offscreen platform.
function(add_operazioni_test name kind)
  qt_add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support)
  if(kind STREQUAL "LOGIC")
    target_link_libraries(${name} PRIVATE operazioni_logic Qt6::Test)
  elseif(kind STREQUAL "SYSTEM")
    target_link_libraries(${name} PRIVATE operazioni_system Qt6::Test)
  elseif(kind STREQUAL "PLATFORM")
    target_link_libraries(${name} PRIVATE operazioni_platform Qt6::Test)
  elseif(kind STREQUAL "SCREENS")
    target_link_libraries(${name} PRIVATE operazioni_wiring Qt6::Test)
  else()
    message(FATAL_ERROR "add_operazioni_test: unknown kind ${kind}")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
