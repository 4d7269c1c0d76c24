import QtQuick
import Kalimor

// The first-run flow. Its steps come later; for now it is an empty page.
Rectangle {
    color: Theme.colors.background
}
