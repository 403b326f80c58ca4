/*
 * Opening moves the list object to the scene's root, and closing puts it back where it was. Show
 * lays a catcher over the canvas, notes the list's place, lifts the list above the catcher and
 * builds the rows anew; Hide takes all this down again. A tap on a row or on the catcher ends in
 * Hide, and so does hiding the dropdown itself. SetValue reports a change of index, while
 * SetOptions and SetValueWithoutNotify stay silent.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Picture.h"

namespace varnholm::widgets {

using scene::SceneObject;

namespace {

/// Catches a tap anywhere outside the open list and closes it.
class Blocker : public Button {
public:
    Blocker() { SetTargetGraphic(nullptr); }
};

}  // namespace

Dropdown::~Dropdown() = default;

void Dropdown::SetOptions(QList<Option> options) {
    options_ = std::move(options);
    // An index past the new end falls back to the last option: 4 with three options becomes 2.
    // With no options the inner max turns -1 into 0, since clamp needs an upper bound not below
    // the lower one.
    value_ = std::clamp(value_, 0, std::max(0, int(options_.size()) - 1));
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= options_.size()) {
        return;
    }
    const bool changed = index != value_;
    value_ = index;
    hasSelection_ = true;
    RefreshShownValue();
    if (changed) {
        // Sent last, so a handler that reads Value() or the caption finds the new choice in place.
        valueChanged_.OnNext(index);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (index >= 0 && index < options_.size()) {
        value_ = index;
        hasSelection_ = true;
        RefreshShownValue();
    }
}

void Dropdown::RefreshShownValue() {
    // With no options, or after ClearSelection, the caption keeps the text it has.
    if (TextElement* caption = caption_.get(); caption && hasSelection_ && value_ >= 0 && value_ < options_.size()) {
        caption->SetText(options_[value_].text);
    }
}

void Dropdown::SetCaption(TextElement* caption) {
    caption_ = caption;
    RefreshShownValue();
}

void Dropdown::SetList(SceneObject* list) {
    list_ = list;
    list->SetActive(false);
}

void Dropdown::Show() {
    SceneObject* list = list_.get();
    scene::Scene* scene = GetScene();
    if (expanded_ || !list || !scene || !IsShown() || !IsInteractable()) {
        return;
    }
    expanded_ = true;
    // A transparent catcher over the whole canvas, then the list above it where it stood.
    SceneObject* blocker = new SceneObject();
    blocker->SetName(QStringLiteral("Blocker"));
    blocker->SetParent(scene->Root());
    blocker->FillParent();
    auto* shade = blocker->AddComponent<Picture>();
    // Catching taps depends on a graphic's raycastTarget, on by default, and not on its colour.
    shade->SetColor(Qt::transparent);
    auto* catcher = blocker->AddComponent<Blocker>();
    itemClicks_.Add(catcher->Clicked().Subscribe([this](const rx::Unit&) { Hide(); }));
    blocker_ = blocker;

    list->SetActive(true);
    // The rectangle and the placement are read before the move to the root, while they still
    // describe the list's own place.
    const scene::CanvasRect world = list->WorldRect();
    placement_ = {list->Parent(), list->SiblingIndex(),     list->AnchorMin(), list->AnchorMax(),
                  list->Pivot(),  list->AnchoredPosition(), list->SizeDelta()};
    // Keeping its pivot, a list that fits its rows grows away from the main button as it did in place.
    list->SetParent(scene->Root());
    list->SetAnchors({0, 0}, {0, 0});
    const QPointF pivot = placement_.pivot;
    // With both anchors at zero the position is the pivot's point on the canvas: x 100, width 200
    // and pivot 0.5 give 200.
    list->SetAnchoredPosition({world.x + pivot.x() * world.width, world.y + pivot.y() * world.height});
    list->SetSizeDelta({world.width, world.height});

    SceneObject* parent = itemParent_ ? itemParent_.get() : list;
    for (int index = 0; index < options_.size(); ++index) {
        SceneObject* item = scene->GetTemplates().Instantiate(itemTemplate_, parent);
        if (!item) {
            continue;
        }
        item->SetName(QStringLiteral("Item %1").arg(index));
        if (auto* text = item->GetComponentInChildren<TextElement>(true)) {
            text->SetText(options_[index].text);
        }
        auto* button = item->GetComponent<Button>();
        if (!button) {
            button = item->AddComponent<Button>();
        }
        // The index is captured by value, so a row chooses its own option even when an earlier row
        // could not be made.
        itemClicks_.Add(button->Clicked().Subscribe([this, index](const rx::Unit&) {
            SetValue(index);
            Hide();
        }));
        items_.append(item);
    }
}

void Dropdown::Hide() {
    if (!expanded_) {
        return;
    }
    // Cleared first, so a call that comes back in here during the teardown returns at the check
    // above.
    expanded_ = false;
    itemClicks_.Clear();
    ClearItems();
    if (SceneObject* blocker = blocker_.get()) {
        blocker->Destroy();
    }
    SceneObject* list = list_.get();
    if (!list) {
        return;
    }
    if (!placement_.parent) {
        // Its home went while it was open: nothing would ever show it again.
        list->Destroy();
        return;
    }
    // The parent comes first, because the sibling index and the anchors are relative to it.
    list->SetParent(placement_.parent.get());
    list->SetSiblingIndex(placement_.siblingIndex);
    list->SetAnchors(placement_.anchorMin, placement_.anchorMax);
    list->SetPivot(placement_.pivot);
    list->SetAnchoredPosition(placement_.position);
    list->SetSizeDelta(placement_.size);
    list->SetActive(false);
}

void Dropdown::ClearItems() {
    for (const auto& item : items_) {
        if (SceneObject* object = item.get()) {
            object->Destroy();
        }
    }
    items_.clear();
}

void Dropdown::OnCreated() {
    ownClicks_ = Clicked().Subscribe([this](const rx::Unit&) { expanded_ ? Hide() : Show(); });
}

void Dropdown::OnHidden() {
    Button::OnHidden();
    // While open, the list hangs on the root and not under this object, so it has to be closed
    // explicitly.
    Hide();
}

}  // namespace varnholm::widgets
