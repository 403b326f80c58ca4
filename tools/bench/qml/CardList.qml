import QtQuick

// The scrolling baseline: a stock list view whose rows are drawn like the flight cards.
ListView {
    id: list
    required property int rows
    model: rows
    clip: true
    cacheBuffer: 0
    delegate: Rectangle {
        required property int index
        width: list.width
        height: 120
        color: index % 2 ? "#F2F4F7" : "#FFFFFF"
        Text { x: 16; y: 16; text: "12:" + (index % 60); font.pixelSize: 22; font.bold: true; color: "#0C2645" }
        Text { x: 84; y: 18; text: "Destination " + index; font.pixelSize: 18; color: "#0C2645" }
        Text { x: 84; y: 44; text: "AY" + (1000 + index); font.pixelSize: 14; color: "#5A6B80" }
        Rectangle {
            x: parent.width - 128; y: 16; width: 112; height: 26; radius: 6; color: "#B35900"
            Text { anchors.centerIn: parent; text: "GATE CLOSED"; font.pixelSize: 12; font.bold: true; color: "white" }
        }
        Text { x: 84; y: 90; text: "Terminal  1     Gate  " + (index % 40); font.pixelSize: 13; color: "#5A6B80" }
    }
}
