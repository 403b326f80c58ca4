#include "platform/widgets/QmlTypes.h"

#include "platform/layout/GridLayoutGroup.h"
#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterPlatformQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    constexpr const char* uri = "Varnholm.Platform";
    qmlRegisterType<scene::SceneObject>(uri, 1, 0, "SceneObject");
    qmlRegisterUncreatableType<scene::Component>(uri, 1, 0, "SceneComponent", QStringLiteral("abstract"));
    qmlRegisterType<scene::CanvasGroup>(uri, 1, 0, "CanvasGroup");
    qmlRegisterType<scene::RectMask>(uri, 1, 0, "RectMask");
    qmlRegisterUncreatableType<layout::LayoutGroup>(uri, 1, 0, "LayoutGroup", QStringLiteral("abstract"));
    qmlRegisterType<layout::HorizontalLayoutGroup>(uri, 1, 0, "HorizontalLayoutGroup");
    qmlRegisterType<layout::VerticalLayoutGroup>(uri, 1, 0, "VerticalLayoutGroup");
    qmlRegisterType<layout::GridLayoutGroup>(uri, 1, 0, "GridLayoutGroup");
    qmlRegisterType<layout::LayoutElement>(uri, 1, 0, "LayoutElement");
    qmlRegisterType<layout::ContentSizeFitter>(uri, 1, 0, "ContentSizeFitter");
}

}  // namespace varnholm
