#include "shell/chrome/ActionBarItem.h"

#include "platform/scene/SceneObject.h"
#include "shell/chrome/Icons.h"

namespace varnholm {

void ActionBarItem::Init(const QString& id, const QString& textKey, QColor selectionColor, bool capitalize,
                         const QString& imageResource) {
    _id = id;
    if (label) {
        label->SetColor(labelDeselectedColor);
    }
    if (localizer) {
        localizer->SetCapitalize(capitalize);
        localizer->SetLocalizedKey(textKey);
        localizer->Refresh();
    }
    if (imageComponent && imageComponent->Object()) {
        const QString glyph = Icons::Glyph(imageResource);
        if (imageResource.isEmpty()) {
            imageComponent->Object()->SetActive(false);
        } else if (!glyph.isEmpty()) {
            imageComponent->SetFontFamily(QString::fromLatin1(Icons::kFontFamily));
            imageComponent->SetText(glyph);
            imageComponent->SetColor(QColor(255, 255, 255));
            imageComponent->Object()->SetActive(true);
        }
    }
    if (selectIndicator) {
        selectIndicator->SetLocalScale({0, 1});
        if (auto* graphic = selectIndicator->GetComponent<widgets::Graphic>()) {
            graphic->SetColor(selectionColor);
        }
    }
}

rx::Observable<rx::Unit> ActionBarItem::Taps() const {
    return button ? button->Clicked()
                  : rx::Observable<rx::Unit>::Create([](rx::Emitter<rx::Unit>) { return rx::Disposable(); });
}

void ActionBarItem::SelectItem() {
    if (label) {
        label->SetColor(labelSelectedColor);
    }
    if (selectIndicator) {
        selectIndicator->SetLocalScale({1, 1});
    }
}

void ActionBarItem::Deselect() {
    if (label) {
        label->SetColor(labelDeselectedColor);
    }
    if (selectIndicator) {
        selectIndicator->SetLocalScale({0, 1});
    }
}

}  // namespace varnholm
