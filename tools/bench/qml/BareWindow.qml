import QtQuick

// The start and memory baseline: a window with a few rows of text.
Rectangle {
    color: "#F2F4F7"
    Column {
        x: 16
        y: 16
        spacing: 8
        Repeater {
            model: ["Varnholm Airport", "Departures", "Arrivals", "Security", "Parking"]
            Text {
                required property string modelData
                text: modelData
                font.pixelSize: 18
                color: "#0C2645"
            }
        }
    }
}
