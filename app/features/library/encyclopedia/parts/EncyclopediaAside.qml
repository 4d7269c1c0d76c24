import QtQuick
import Kalimor
import Kalimor.Library

// The side column: every fact of the article, then the family overview.
Column {
    id: aside

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    objectName: "encyclopediaAside"
    spacing: 18

    EncyclopediaPanel {
        objectName: "factsPanel"
        width: parent.width
        icon: "info"
        title: Strings.encAtAGlance
        hasContent: (aside.viewState?.facts.count ?? 0) > 0

        Repeater {
            model: aside.viewState?.facts ?? null

            EncyclopediaFactRow {
                required property string label
                required property string valueAr
                required property string valueDe
                required property bool divider
                labelText: label
                arabicText: valueAr
                germanText: valueDe
                ruled: divider
                viewState: aside.viewState
            }
        }
    }

    EncyclopediaFamilyCard {
        visible: aside.viewState?.hasFamily ?? false
        width: parent.width
        viewState: aside.viewState
    }
}
