# The Quran navigator: the modal panel for jumping by verse, juz, page,
# bookmark or history.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/quran_nav.h ${CMAKE_CURRENT_LIST_DIR}/quran_nav.cpp)
qt_target_qml_sources(App QML_FILES
    features/quran/navigator/QuranNavigator.qml)
