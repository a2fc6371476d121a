# The dormant verification-sheet branch: the intro, its backdrop and the sheet editor.
target_sources(operazioni_screens PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FrmInizioSchedario.h ${CMAKE_CURRENT_LIST_DIR}/FrmInizioSchedario.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmSfondo.h ${CMAKE_CURRENT_LIST_DIR}/frmSfondo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SampleSheetPicture.h ${CMAKE_CURRENT_LIST_DIR}/SampleSheetPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMaschera.h ${CMAKE_CURRENT_LIST_DIR}/frmMaschera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMascheraControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetMessages.h ${CMAKE_CURRENT_LIST_DIR}/SheetMessages.cpp)
