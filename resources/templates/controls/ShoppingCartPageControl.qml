import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Payment

// The checkout sheet over the dimmed screen: the bar with the close button and title, the scrolling
// cart, the terms of use and the pay button; the payment's overlay covers it all while it runs.
SceneObject {
    id: root
    objectName: "ShoppingCartPageControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ShoppingCartPageControl {
        titleBarHost: titleBar
        pageRect: page
        scrollView: scroll
        termsOfUseRoot: terms
        canvasGroup: group
        footerHost: footer
        progressOverlayHost: overlay
    }
    CanvasGroup { id: group }
    Picture { source: "controls/pixel"; color: "#800c2645" }

    SceneObject {
        id: page
        objectName: "Page"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, -40)
        Picture {
            source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#f2f4f7"
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        SceneObject {
            objectName: "TitleBar"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 56)
            Picture {
                source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#0c2645"
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            }
            ContentHostControl { id: titleBar; }
        }
        SceneObject {
            objectName: "Scroll"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -56); sizeDelta: Qt.point(0, -180)
            ContentHostControl { id: scroll; }
        }
        SceneObject {
            id: terms
            objectName: "TermsOfUse"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 76); sizeDelta: Qt.point(-32, 48)
        }
        SceneObject {
            objectName: "Footer"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(-32, 52)
            ContentHostControl { id: footer; }
        }
        SceneObject {
            objectName: "Overlay"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            ContentHostControl { id: overlay; }
        }
    }
}
