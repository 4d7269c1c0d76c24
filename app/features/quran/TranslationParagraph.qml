import QtQuick
import Kalimor

// One translation of a verse: the translation's name in small gold letters
// and its text, as one selectable paragraph aligned to the right.
SelectableText {
    id: paragraph

    property string name
    property string translation
    property color nameColor
    property real fontScale: 1

    function escaped(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }
    function css(c, alpha) {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + "," + Math.round(c.b * 255) + ","
               + Math.round(alpha * 100) + "%)"
    }

    textFormat: TextEdit.RichText
    horizontalAlignment: TextEdit.AlignRight
    wrapMode: TextEdit.Wrap
    topPadding: 6
    bottomPadding: 6
    text: "<div style=\"line-height:162%\">"
          + "<span style=\"font-family:'HankenGrotesk'; font-size:10px; font-weight:800; color:" + css(nameColor, 0.9)
          + "\">" + escaped(name) + "&nbsp;&nbsp;</span>"
          + "<span style=\"font-family:'Newsreader'; font-size:" + (16.5 * fontScale).toFixed(2) + "px; color:"
          + css(Theme.roles.onSurface, 0.92) + "\">" + escaped(translation) + "</span></div>"
}
