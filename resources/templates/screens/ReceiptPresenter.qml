import QtQuick
import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shell
import Varnholm.Shopping

// The premium-lane voucher: its page of texts and the voucher card, and the activate button below.
SceneObject {
    objectName: "ReceiptPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ReceiptPresenter { formArea: page; footerHost: footerButton; footer: footerBox }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        id: pageRoot
        objectName: "Page"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
        StackLayoutControl { id: page; controlRect: pageRoot; fitter: fitter; column: column; row: row }
        VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
        HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
        ResizeToChildren { id: fitter }
    }
    SceneObject {
        id: footerBox
        objectName: "Footer"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 88)
        Picture { color: "white"; raycastTarget: true }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -32)
            ContentHostControl { id: footerButton } }
    }
}
