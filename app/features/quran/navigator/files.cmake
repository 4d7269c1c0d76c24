# The Quran navigator: the modal panel for jumping by verse, juz, page,
# bookmark or history.
target_sources(KalimorQuran PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/quran_nav.h ${CMAKE_CURRENT_LIST_DIR}/quran_nav.cpp)
qt_target_qml_sources(KalimorQuran QML_FILES
    navigator/QuranNavigator.qml
    navigator/QuranNavTabBody.qml
    navigator/QuranNavSegTab.qml
    navigator/QuranNavVersePicker.qml
    navigator/QuranNavSurahMenu.qml
    navigator/QuranNavAyahChip.qml
    navigator/QuranNavJuzChip.qml
    navigator/QuranNavPageJump.qml
    navigator/QuranNavRow.qml)
