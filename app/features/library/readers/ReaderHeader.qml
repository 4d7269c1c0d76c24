import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// The header of a library reader: what always stands at the lead, the title
// with its second line, the font size, the pen tools, the search field, the
// overflow menu for what had no room, the collection's Arabic title (for a
// reader that has one) and what always stands at the end. What gives way to
// the title is ReaderHeaderFit's.
Rectangle {
    id: bar

    property string title
    property string subtitle
    property color titleColor: Theme.text.titleLarge.color
    property color subtitleColor: Theme.text.bodySmall.color
    property string titleName
    property string subtitleName
    // Empty for a reader without one: then it takes no room either.
    property string arabicTitle
    property color arabicTitleColor: Theme.roles.primary

    property string searchName
    property string searchHint
    property int matchCount: 0
    property int matchPosition: 0

    // What always stands in front of the title and at the row's end, each
    // laid out as one with its space.
    property alias lead: headerLead.data
    property alias trail: headerTrail.data

    signal searchEdited(string text)
    signal previousMatch()
    signal nextMatch()

    color: Theme.roles.surface
    implicitHeight: headerRow.implicitHeight + 28

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.roles.divider
    }

    RowLayout {
        id: headerRow

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        anchors.rightMargin: 24
        spacing: 0

        RowLayout {
            id: headerLead

            spacing: 0
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 12
            spacing: 2

            PlainText {
                id: headerTitle

                objectName: bar.titleName
                Layout.fillWidth: true
                text: bar.title
                font: Theme.text.titleLarge.font
                color: bar.titleColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainText {
                objectName: bar.subtitleName
                Layout.fillWidth: true
                text: bar.subtitle
                font: Theme.text.bodySmall.font
                color: bar.subtitleColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        FontSizeControl {
            id: headerFontSize

            objectName: "headerFontSize"
            visible: headerFit.showFontSize
        }

        AnnotationToolbar {
            id: headerTools

            objectName: "headerTools"
            Layout.leftMargin: 10
            visible: headerFit.showTools
        }

        ReaderSearchField {
            id: headerSearch

            objectName: bar.searchName
            Layout.leftMargin: 12
            Layout.preferredWidth: headerFit.fittedSearchWidth
            hint: bar.searchHint
            matchCount: bar.matchCount
            matchPosition: bar.matchPosition
            onChanged: text => bar.searchEdited(text)
            onPrevious: bar.previousMatch()
            onNext: bar.nextMatch()
        }

        ReaderHeaderOverflow {
            Layout.leftMargin: 10
            visible: headerFit.showOverflow
            holdsFontSize: !headerFit.showFontSize
            holdsTools: !headerFit.showTools
        }

        PlainText {
            id: headerTitleAr

            objectName: "hadithTitleAr"
            Layout.leftMargin: 14
            visible: headerFit.showArabicTitle
            text: bar.arabicTitle
            font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(20) })
            color: bar.arabicTitleColor
            horizontalAlignment: Text.AlignRight
        }

        // Out of the row when the reader puts nothing there: an empty
        // layout would still shift the rounding of the parts before it.
        RowLayout {
            id: headerTrail

            visible: children.length > 0
            spacing: 0
        }
    }

    // What of the row gives way to the title, from the parts' natural widths.
    ReaderHeaderFit {
        id: headerFit

        available: headerRow.width
        fixedWidth: headerLead.implicitWidth + headerTrail.implicitWidth
        titleWidth: headerTitle.implicitWidth
        arabicTitleWidth: headerTitleAr.implicitWidth
        fontSizeWidth: headerFontSize.implicitWidth
        toolsWidth: headerTools.implicitWidth
        searchWidth: headerSearch.implicitWidth
    }
}
