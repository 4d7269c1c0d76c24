import QtQuick
import Kalimor
import Kalimor.Quran

// One translation of a verse: the translation's name in small gold letters
// and its text, as one selectable paragraph aligned to the right. The two
// runs are filled in by TranslationParagraphText as plain text.
SelectableText {
    id: paragraph

    property string name
    property string translation
    property color nameColor
    property real fontScale: 1

    horizontalAlignment: TextEdit.AlignRight
    wrapMode: TextEdit.Wrap
    topPadding: 6
    bottomPadding: 6

    TranslationParagraphText {
        document: paragraph.textDocument
        name: paragraph.name
        translation: paragraph.translation
        nameColor: paragraph.nameColor
        textColor: Theme.roles.onSurface
        fontScale: paragraph.fontScale
    }
}
