# The ornaments: rosette badge, ornament divider, eraser glyph.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ornament_geometry.h ${CMAKE_CURRENT_LIST_DIR}/ornament_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rosette_painter.h ${CMAKE_CURRENT_LIST_DIR}/rosette_painter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/divider_tints.h ${CMAKE_CURRENT_LIST_DIR}/divider_tints.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eraser_glyph.h ${CMAKE_CURRENT_LIST_DIR}/eraser_glyph.cpp)
qt_target_qml_sources(KalimorBase QML_FILES ui/ornaments/RosetteBadge.qml ui/ornaments/OrnamentDivider.qml)
