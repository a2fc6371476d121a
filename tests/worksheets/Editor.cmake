# The verification-sheet intro, its backdrop and the sheet editor.
add_operazioni_test(tst_FrmInizioSchedario SCREENS ${CMAKE_CURRENT_LIST_DIR}/tst_FrmInizioSchedario.cpp)
add_operazioni_test(tst_frmMaschera SCREENS ${CMAKE_CURRENT_LIST_DIR}/tst_frmMaschera.cpp)
foreach(test tst_FrmInizioSchedario tst_frmMaschera)
  target_compile_definitions(${test} PRIVATE QT_NO_CAST_FROM_ASCII)
  target_compile_options(${test} PRIVATE -Wshadow)
endforeach()

# Renders the intro and the editor for looking at them; not a test.
qt_add_executable(worksheet_editor_pictures ${CMAKE_CURRENT_LIST_DIR}/worksheet_editor_pictures.cpp)
target_include_directories(worksheet_editor_pictures PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(worksheet_editor_pictures PRIVATE operazioni_wiring Qt6::Test)
