# The Quran navigator: the modal panel for jumping by verse, juz, page,
# bookmark or history.
target_sources(KalimorQuran PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/quran_nav.h ${CMAKE_CURRENT_LIST_DIR}/quran_nav.cpp)
qt_target_qml_sources(KalimorQuran QML_FILES
    navigator/QuranNavigator.qml)
