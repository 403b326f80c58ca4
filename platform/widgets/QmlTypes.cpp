/*
 * Makes the platform's C++ types and its embedded fonts available to the user interface. Each of
 * the two functions does its work on the first call and returns at once afterwards, so several
 * start-up paths may call them. The types must be registered before the engine loads QML that
 * imports the module.
 */
#include "platform/widgets/QmlTypes.h"

#include "platform/layout/GridLayoutGroup.h"
#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/FontAssets.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RecyclingList.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SnappingPager.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterPlatformQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // QML files import the module under this name, and the strings below are the type names they
    // write, so changing either breaks existing templates.
    constexpr const char* uri = "Varnholm.Platform";
    qmlRegisterType<scene::SceneObject>(uri, 1, 0, "SceneObject");
    // Uncreatable types can still be named in QML, for example as a property's type or for their
    // enums; trying to create one reports the given text as the error.
    qmlRegisterUncreatableType<scene::Component>(uri, 1, 0, "SceneComponent", QStringLiteral("abstract"));
    qmlRegisterType<scene::CanvasGroup>(uri, 1, 0, "CanvasGroup");
    qmlRegisterType<scene::RectMask>(uri, 1, 0, "RectMask");
    qmlRegisterUncreatableType<layout::LayoutGroup>(uri, 1, 0, "LayoutGroup", QStringLiteral("abstract"));
    qmlRegisterType<layout::HorizontalLayoutGroup>(uri, 1, 0, "HorizontalLayoutGroup");
    qmlRegisterType<layout::VerticalLayoutGroup>(uri, 1, 0, "VerticalLayoutGroup");
    qmlRegisterType<layout::GridLayoutGroup>(uri, 1, 0, "GridLayoutGroup");
    qmlRegisterType<layout::LayoutElement>(uri, 1, 0, "LayoutElement");
    qmlRegisterType<layout::ContentSizeFitter>(uri, 1, 0, "ContentSizeFitter");
    qmlRegisterUncreatableType<widgets::Graphic>(uri, 1, 0, "Graphic", QStringLiteral("abstract"));
    qmlRegisterUncreatableType<widgets::Selectable>(uri, 1, 0, "Selectable", QStringLiteral("abstract"));
    qmlRegisterType<widgets::Picture>(uri, 1, 0, "Picture");
    qmlRegisterType<widgets::TextElement>(uri, 1, 0, "TextElement");
    qmlRegisterType<widgets::Button>(uri, 1, 0, "Button");
    qmlRegisterType<widgets::Toggle>(uri, 1, 0, "Toggle");
    qmlRegisterType<widgets::ToggleGroup>(uri, 1, 0, "ToggleGroup");
    // The placeholder property holds a TextElement, so QML that sets it depends on that
    // registration too.
    qmlRegisterType<widgets::InputField>(uri, 1, 0, "InputField");
    qmlRegisterType<widgets::ScrollRect>(uri, 1, 0, "ScrollRect");
    qmlRegisterType<widgets::Scrollbar>(uri, 1, 0, "Scrollbar");
    qmlRegisterType<widgets::RecyclingList>(uri, 1, 0, "RecyclingList");
    qmlRegisterType<widgets::SnappingPager>(uri, 1, 0, "SnappingPager");
    qmlRegisterType<widgets::Dropdown>(uri, 1, 0, "Dropdown");
    qmlRegisterType<widgets::Polyline>(uri, 1, 0, "Polyline");
    qmlRegisterType<widgets::FilledShape>(uri, 1, 0, "FilledShape");
}

void RegisterPlatformFonts() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The leading colon names Qt's resource system, so the fonts come from resources built
        // into the program and not from a folder on disk.
        widgets::FontAssets::RegisterEmbedded(QStringLiteral(":/fonts"));
    }
}

}  // namespace varnholm
