pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The verse of the day: its reference, the verse and its translation,
// and the buttons that open and share it.
Rectangle {
    id: daily

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null

    objectName: "dailyVerse"
    implicitHeight: dailyColumn.implicitHeight + 48
    radius: 18
    color: Theme.roles.surface
    border.width: 1
    border.color: Theme.roles.divider

    ColumnLayout {
        id: dailyColumn

        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "wb_twilight"
                size: 17
                color: Theme.kalimorGold
            }
            PlainText {
                Layout.fillWidth: true
                text: Strings.homeDailyVerse
                font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 2.0)
                color: Theme.kalimorGold
            }
            Rectangle {
                implicitWidth: chipText.implicitWidth + 22
                implicitHeight: chipText.implicitHeight + 10
                radius: height / 2
                color: Theme.withAlpha(Theme.kalimorGold, Theme.isDark ? 0.16 : 0.12)

                PlainText {
                    id: chipText
                    objectName: "dailyReference"
                    anchors.centerIn: parent
                    text: daily.home?.dailyReference ?? ""
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                    color: Theme.kalimorGold
                }
            }
        }

        // Line heights are fixed in pixels: the Arabic faces bring tall
        // line heights of their own, which a proportional one multiplies.
        PlainText {
            objectName: "dailyArabic"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: (daily.home?.dailyArabic ?? "").length > 0
            text: daily.home?.dailyArabic ?? ""
            font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(26) })
            lineHeightMode: Text.FixedHeight
            lineHeight: 26 * 1.95
            color: Theme.roles.onSurface
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
        }

        PlainText {
            objectName: "dailyTranslation"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: (daily.home?.dailyTranslation ?? "").length > 0
            text: daily.home?.dailyTranslation ?? ""
            font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(15.5) })
            lineHeightMode: Text.FixedHeight
            lineHeight: 15.5 * 1.7
            color: Theme.roles.onSurface
            wrapMode: Text.Wrap
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 14
            spacing: 8

            HomeTonalButton {
                objectName: "dailyOpenButton"
                glyph: "menu_book"
                text: Strings.homeReadInQuran
                onClicked: daily.home?.openDailyVerse()
            }
            HomeTextButton {
                objectName: "dailyShareButton"
                iconName: "content_copy"
                text: Strings.homeShare
                onClicked: daily.home?.shareDailyVerse()
            }
        }
    }
}
