import QtQuick
import QtQuick.Layouts
import Kalimor

// One occurrence of a word or a root in a list: the verse reference, the
// surah's name, with `showsGloss` a gloss, and the word in the Quran's
// script at the end. A click is `clicked`; the caller opens the verse. The
// sizes, fonts and colours are the list's own.
Rectangle {
    id: row

    required property int index
    required property string reference
    required property string surahName
    required property string textAr

    property bool showsGloss: false
    property string glossText
    // A row picked in the list (`highlightColor`), else the hover tint on
    // `restColor`.
    property bool highlighted: false
    property color highlightColor: Theme.roles.hover
    property color restColor: "transparent"
    readonly property bool hovered: area.containsMouse

    // The space at both ends and between the columns.
    property real inset: 6
    property real gap: 6
    property real referenceWidth: 46
    // The surah's column while a gloss fills the rest.
    property real surahWidth: 110
    // The word's line box is far taller than its marks need: the word gets
    // this height and may reach beyond it, keeping the list dense.
    property real wordHeight: 30
    property font referenceFont: Theme.text.labelSmall.font
    property color referenceColor: Theme.colors.textMuted
    property font surahFont: Theme.text.bodySmall.font
    property font glossFont: Theme.text.bodyMedium.font
    property font wordFont: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(18) })

    signal clicked()

    implicitHeight: 34
    radius: 6
    color: row.highlighted ? row.highlightColor : row.hovered ? Theme.roles.hover : row.restColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: row.inset
        anchors.rightMargin: row.inset
        spacing: row.gap

        PlainText {
            Layout.preferredWidth: row.referenceWidth
            text: row.reference
            font: row.referenceFont
            color: row.referenceColor
        }

        PlainText {
            Layout.fillWidth: !row.showsGloss
            Layout.preferredWidth: row.showsGloss ? row.surahWidth : -1
            text: row.surahName
            font: row.surahFont
            color: Theme.colors.textMuted
            elide: Text.ElideRight
        }

        PlainText {
            visible: row.showsGloss
            Layout.fillWidth: true
            text: row.glossText
            font: row.glossFont
            elide: Text.ElideRight
        }

        PlainText {
            Layout.preferredHeight: row.wordHeight
            text: row.textAr
            font: row.wordFont
            color: Theme.roles.onSurface
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
