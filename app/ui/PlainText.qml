import QtQuick
import Kalimor

// Text from a database, the user, a query or a server: always plain text,
// never read as markup. Body text in the theme's colour unless the caller
// says otherwise; eliding and wrapping are the caller's.
Text {
    textFormat: Text.PlainText
    color: Theme.roles.onSurface
    font: Theme.text.bodyMedium.font
}
