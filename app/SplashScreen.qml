import QtQuick

Rectangle {
    color: "#1B1B19"
}
