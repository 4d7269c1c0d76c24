# The annotation toolbar: its buttons, the tool rules and its view.
target_sources(KalimorReading PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/annotation_tools.h ${CMAKE_CURRENT_LIST_DIR}/annotation_tools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/annotation_toolbar_controller.h
    ${CMAKE_CURRENT_LIST_DIR}/annotation_toolbar_controller.cpp)
qt_target_qml_sources(KalimorReading QML_FILES annotation_toolbar/AnnotationToolbar.qml)
