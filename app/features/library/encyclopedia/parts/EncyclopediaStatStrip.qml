import QtQuick
import Kalimor
import Kalimor.Library

// The strip of key facts under the hero, in wrapping rows of cards.
Flow {
    id: strip

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    spacing: 12

    Repeater {
        model: strip.viewState?.statCards ?? null

        EncyclopediaStatCard {
            required property string icon
            required property string labelUpper
            required property string cardValue
            required property string cardValueAr
            iconName: icon
            labelText: labelUpper
            valueText: cardValue
            arabicText: cardValueAr
            viewState: strip.viewState
        }
    }
}
