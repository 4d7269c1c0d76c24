# The encyclopedia view: an article's facts and parts, the rules of its
# panels, and the view with its hero, fact strip and side column.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_article.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_article.cpp
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_panels.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_panels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_view.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_view.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    encyclopedia/EncyclopediaView.qml
    encyclopedia/parts/EncyclopediaCardShadow.qml
    encyclopedia/parts/EncyclopediaPanel.qml
    encyclopedia/parts/EncyclopediaHero.qml
    encyclopedia/parts/EncyclopediaHeroChip.qml
    encyclopedia/parts/EncyclopediaEmblem.qml
    encyclopedia/parts/EncyclopediaStatStrip.qml
    encyclopedia/parts/EncyclopediaStatCard.qml
    encyclopedia/parts/EncyclopediaAside.qml
    encyclopedia/parts/EncyclopediaFactRow.qml
    encyclopedia/parts/EncyclopediaFamilyCard.qml
    encyclopedia/parts/EncyclopediaFamilyGeneration.qml
    encyclopedia/parts/EncyclopediaFamilyNode.qml
    encyclopedia/parts/EncyclopediaFamilySubject.qml
    encyclopedia/parts/EncyclopediaFamilyConnector.qml
    encyclopedia/parts/EncyclopediaPartHeading.qml
    encyclopedia/parts/EncyclopediaPartContent.qml)
