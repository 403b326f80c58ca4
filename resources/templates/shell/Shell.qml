import Varnholm.Platform
import Varnholm.Shell

// The shell: the screens under the title bar, the side menu beside them, the popup layer above
// everything and the connection-error notice on top.
SceneObject {
    objectName: "Shell"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)

    CanvasScalerSettings {}
    Picture { color: "#0C2645" }

    ShellController {
        contentArea: content
        screens: screens
        titleBar: bar
        sideMenu: menu
        overlayHost: overlay
        keyboardHandler: keyboardLift
        connectionErrorView: errorView
        contactButton: contact.button
        feedbackButton: feedback.button
        termsButton: terms.button
        privacyButton: privacy.button
    }

    SceneObject {
        id: screens
        objectName: "Screens"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(0, -56)
        anchoredPosition: Qt.point(0, -28)
        Picture { color: "#F2F4F7" }
        SceneObject {
            id: content
            objectName: "Content"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            KeyboardVisibilityHandler { id: keyboardLift; lerpVelocity: 1500 }
        }
    }

    SceneObject {
        objectName: "TitleBar"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 56)
        CanvasGroup { id: titleBarFade }
        TitleBar {
            id: bar
            background: backgroundObject
            backgroundGraphic: backgroundPicture
            title: titleText
            titleLabel: titleLocalizer
            backButton: back.button
            backIcon: back.icon
            menuButton: menuOpener.button
            closeButton: close.button
            closeIcon: close.icon
            infoButton: info.button
            newsButton: news.button
            newsBadge: newsBadgeObject
            newsBadgeText: newsBadgeNumber
            cartButton: cart.button
            cartBadge: cartBadgeObject
            cartBadgeText: cartBadgeNumber
            bottomBorder: border
            searchButton: search.button
            searchBar: searchField
            statusBar: strip
        }
        StatusBar { id: strip }
        SceneObject {
            id: backgroundObject
            objectName: "Background"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            Picture { id: backgroundPicture; color: "#0C2645" }
        }
        SceneObject {
            objectName: "Bar"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 0)
            pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 56)
            SceneObject {
                objectName: "Title"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                sizeDelta: Qt.point(-184, 0)
                TextElement {
                    id: titleText
                    fontSize: 16
                    fontWeight: 600
                    color: "white"
                    horizontalAlignment: TextElement.Center
                    verticalAlignment: TextElement.Middle
                    overflow: TextElement.Ellipsis
                }
                LocalizedTextLabel { id: titleLocalizer; textObject: titleText; localizedKey: "" }
            }
            IconButton {
                id: back
                objectName: "BackButton"
                anchorMin: Qt.point(0, 0.5)
                anchorMax: Qt.point(0, 0.5)
                pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(6, 0)
                glyph: "\ue5c4"
            }
            IconButton {
                id: menuOpener
                objectName: "MenuButton"
                anchorMin: Qt.point(0, 0.5)
                anchorMax: Qt.point(0, 0.5)
                pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(6, 0)
                glyph: "\ue5d2"
            }
            IconButton {
                id: close
                objectName: "CloseButton"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
                pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-6, 0)
                glyph: "\ue5cd"
            }
            IconButton {
                id: info
                objectName: "InfoButton"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
                pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-50, 0)
                glyph: "\ue88e"
            }
            IconButton {
                id: news
                objectName: "NewsButton"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
                pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-50, 0)
                glyph: "\ue7f4"
                SceneObject {
                    id: newsBadgeObject
                    objectName: "NewsBadge"
                    anchorMin: Qt.point(1, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(1, 1)
                    anchoredPosition: Qt.point(-4, -4)
                    sizeDelta: Qt.point(18, 18)
                    Picture { source: "controls/circle"; color: "#0074F2" }
                    TextElement { id: newsBadgeNumber; fontSize: 11; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                }
            }
            IconButton {
                id: search
                objectName: "SearchButton"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
                pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-50, 0)
                glyph: "\ue8b6"
            }
            SceneObject {
                objectName: "SearchField"
                anchorMin: Qt.point(0, 0.5)
                anchorMax: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-22, 0)
                sizeDelta: Qt.point(-156, 40)
                SearchBar { id: searchField; inputField: searchInput; clearButton: clearSearch.button; placeholderText: searchPlaceholderLabel }
                Picture { source: "shell/field"; drawMode: Picture.Sliced; borderLeft: 10; borderRight: 10; borderTop: 10; borderBottom: 10; color: "white"; raycastTarget: true }
                SceneObject {
                    objectName: "Icon"
                    anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(8, 0); sizeDelta: Qt.point(24, 24)
                    TextElement { text: "\ue8b6"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                }
                SceneObject {
                    objectName: "Input"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(30, 0); sizeDelta: Qt.point(-30 - 40, 0)
                    InputField { id: searchInput; fontSize: 15; textColor: "#0C2645"; placeholder: searchPlaceholder }
                    SceneObject {
                        // Inset like the field's own text, so the cursor sits where the placeholder starts.
                        objectName: "Placeholder"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
                        TextElement { id: searchPlaceholder; fontSize: 15; color: "#5C6B7E"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
                        LocalizedTextLabel { id: searchPlaceholderLabel; textObject: searchPlaceholder; localizedKey: "TitleBar.SearchBar.Placeholder" }
                    }
                }
                IconButton {
                    id: clearSearch
                    objectName: "ClearSearch"
                    anchorMin: Qt.point(1, 0.5)
                    anchorMax: Qt.point(1, 0.5)
                    pivot: Qt.point(1, 0.5)
                    sizeDelta: Qt.point(40, 40)
                    glyph: "\ue5cd"
                    glyphColor: "#5C6B7E"
                }
            }
            IconButton {
                id: cart
                objectName: "CartButton"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
                pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-6, 0)
                glyph: "\ue8cc"
                SceneObject {
                    id: cartBadgeObject
                    objectName: "CartBadge"
                    anchorMin: Qt.point(1, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(1, 1)
                    anchoredPosition: Qt.point(-4, -4)
                    sizeDelta: Qt.point(18, 18)
                    Picture { source: "controls/circle"; color: "#0074F2" }
                    TextElement { id: cartBadgeNumber; fontSize: 11; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                }
            }
        }
        SceneObject {
            id: border
            objectName: "BottomBorder"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 0)
            pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 1)
            Picture { color: "#DDE3EA" }
        }
    }

    SceneObject {
        objectName: "SideMenuLayer"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        CanvasGroup { interactable: false }
        SideMenu {
            id: menu
            root: panel
            content: entries
            footerContent: footerHost
            screenClickBlocker: blocker
            titleBarGroup: titleBarFade
        }
        SceneObject {
            objectName: "ClickBlocker"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            Picture { id: blockerPicture; color: "#00000000"; raycastTarget: true }
            Button { id: blocker; targetGraphic: blockerPicture }
        }
        SceneObject {
            id: panel
            objectName: "SideMenuPanel"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(0, 1)
            pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(270, 0)
            Picture { color: "#0C2645"; raycastTarget: true }
            SceneObject {
                id: entries
                objectName: "Entries"
                anchorMin: Qt.point(0, 1)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -72)
                sizeDelta: Qt.point(0, 330)
                VerticalLayoutGroup { spacing: 4; childControlHeight: true; childControlWidth: true; childForceExpandHeight: false }
            }
            SceneObject {
                objectName: "Footer"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 0)
                pivot: Qt.point(0.5, 0)
                anchoredPosition: Qt.point(0, 24)
                sizeDelta: Qt.point(-48, 200)
                ContentHostControl { id: footerHost }
                SceneObject {
                    anchorMin: Qt.point(0, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(0.5, 1)
                    sizeDelta: Qt.point(0, 1)
                    Picture { color: "#2B4A6F" }
                }
                FooterLink { id: contact; objectName: "ContactUs"; key: "Contact.ContactUs"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -8) }
                FooterLink { id: feedback; objectName: "Feedback"; key: "FeedbackForm.Title"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -52) }
                FooterLink { id: terms; objectName: "TermsOfUse"; key: "TermsOfUse"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -96) }
                FooterLink { id: privacy; objectName: "PrivacyPolicy"; key: "PrivacyPolicy"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -140) }
            }
        }
    }

    SceneObject {
        id: overlay
        objectName: "Overlay"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
    }

    SceneObject {
        objectName: "ConnectionError"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        ConnectionErrorView { id: errorView; retryButton: retry.button; backButton: leave.button }
        Picture { color: "#F2F4F7"; raycastTarget: true }
        SceneObject {
            anchorMin: Qt.point(0.5, 0.5)
            anchorMax: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, 90)
            sizeDelta: Qt.point(96, 96)
            TextElement { fontFamily: "Material Icons"; fontSize: 72; color: "#0074F2"; text: "\ue648"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(0, 10)
            sizeDelta: Qt.point(-48, 48)
            TextElement { id: errorTitle; fontSize: 20; fontWeight: 600; color: "#0C2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { textObject: errorTitle; localizedKey: "ConnectionError.Title" }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(0, -36)
            sizeDelta: Qt.point(-48, 48)
            TextElement { id: errorText; fontSize: 15; color: "#4A5A6E"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
            LocalizedTextLabel { textObject: errorText; localizedKey: "ConnectionError.Text" }
        }
        PillButton { id: retry; objectName: "Retry"; key: "Generic.Button.Retry"; anchoredPosition: Qt.point(0, -110); filled: true }
        PillButton { id: leave; objectName: "Back"; key: "Generic.Button.Back"; anchoredPosition: Qt.point(0, -170); filled: false }
    }
}
