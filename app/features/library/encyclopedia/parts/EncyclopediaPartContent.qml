import QtQuick
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// A part's text: each section's Arabic and German, both markable.
Column {
    id: partContent

    property var sections: []
    // Where the markings' confirmations show; none: no toast.
    property ToastHostState toast: null

    Repeater {
        model: partContent.sections

        Column {
            id: sectionText

            required property var modelData

            width: partContent.width

            AnnotatedText {
                objectName: "encArabic"
                visible: sectionText.modelData.arabic !== ""
                width: parent.width
                text: sectionText.modelData.arabic
                docKey: sectionText.modelData.arabicKey
                font.family: Theme.arabicFontFamily
                font.pointSize: Theme.pointSize(21)
                lineHeight: 1.95
                color: Theme.roles.onSurface
                textDirection: Qt.RightToLeft
                textAlign: "right"
                toast: partContent.toast
            }
            Item {
                visible: sectionText.modelData.gap
                width: 1
                height: 10
            }
            AnnotatedText {
                objectName: "encGerman"
                visible: sectionText.modelData.german !== ""
                width: parent.width
                text: sectionText.modelData.german
                docKey: sectionText.modelData.germanKey
                font.family: Theme.serifFontFamily
                font.pointSize: Theme.pointSize(15.5)
                lineHeight: 1.7
                color: Theme.roles.onSurface
                textDirection: Qt.LeftToRight
                textAlign: "start"
                toast: partContent.toast
            }
            Item {
                width: 1
                height: 18
            }
        }
    }
}
