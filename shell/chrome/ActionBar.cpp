/*
 * Builds action bars from templates and keeps one of their items selected. Each added item joins
 * an ordered list and its taps lead to Select, which closes the old item's marker and opens the
 * new one's. Positions in the list are the indices callers use, and entries turn null when their
 * item is destroyed. Choose the selection colour before adding items, since each item receives it
 * once, when it is added.
 */
#include "shell/chrome/ActionBar.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Graphic.h"
#include "shell/util/Debug.h"

namespace varnholm {
namespace {

// Returns null without a parent in a scene, a loadable template or an ActionBar component on it. A
// bar without a Graphic is still returned, uncoloured.
ActionBar* Build(scene::SceneObject* parent, const char* templatePath, QColor color) {
    if (!parent || !parent->GetScene()) {
        return nullptr;
    }
    scene::SceneObject* object =
        parent->GetScene()->GetTemplates().Instantiate(QString::fromLatin1(templatePath), parent);
    auto* bar = object ? object->GetComponent<ActionBar>() : nullptr;
    if (bar) {
        if (auto* graphic = object->GetComponent<widgets::Graphic>()) {
            graphic->SetColor(color);
        }
    }
    return bar;
}

}  // namespace

ActionBar* ActionBar::AddTopBar(scene::SceneObject* parent, QColor color, QColor selectionColor) {
    ActionBar* bar = Build(parent, kTopBarTemplate, color);
    if (bar) {
        bar->SelectionColor = selectionColor;
    }
    return bar;
}

ActionBar* ActionBar::AddBottomBar(scene::SceneObject* parent, QColor color) {
    return Build(parent, kBottomBarTemplate, color);
}

rx::Observable<rx::Unit> ActionBar::AddActionBarItemAsObservable(const QString& id, const QString& labelKey,
                                                                 bool capitalize, const QString& imageResource) {
    scene::SceneObject* object =
        GetScene() ? GetScene()->GetTemplates().Instantiate(buttonTemplate, Object()) : nullptr;
    auto* item = object ? object->GetComponent<ActionBarItem>() : nullptr;
    if (!item) {
        Debug::LogErrorFormat(QStringLiteral("ActionBar AddActionBarItemAsObservable: No item template for {0}"), {id});
        // A stream that never emits lets the caller subscribe without checking for failure.
        return rx::Observable<rx::Unit>::Create([](rx::Emitter<rx::Unit>) { return rx::Disposable(); });
    }
    buttons.append(item);
    item->Init(id, labelKey, SelectionColor, capitalize, imageResource);
    const scene::ScenePtr<ActionBarItem> guarded(item);
    // Subscribed before the stream is returned, so selection runs ahead of the caller's handler.
    // The lambda uses this bar, which is why the subscription belongs to life_ and ends in
    // OnDestroying.
    item->Taps().Subscribe(life_, [this, guarded](const rx::Unit&) { Select(guarded.get()); });
    auto in = item->TransitionIn().Subscribe([](const TransitionArgs&) {});
    return item->Taps();
}

void ActionBar::Select(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    Select(buttons[index].get());
}

void ActionBar::Select(ActionBarItem* item) {
    const bool known = std::any_of(buttons.begin(), buttons.end(),
                                   [item](const scene::ScenePtr<ActionBarItem>& entry) { return entry.get() == item; });
    // A null item needs its own test, as it would match a list entry whose item was destroyed.
    // Choosing the selected item again does nothing, so its marker does not replay.
    if (!item || !known || selected.get() == item) {
        return;
    }
    if (selected) {
        selected->Deselect();
    }
    item->SelectItem();
    selected = item;
}

void ActionBar::HilightActionBarItem(const QString& id) {
    for (const auto& button : buttons) {
        if (button && button->Id() == id) {
            button->HilightItem();
            return;
        }
    }
    Debug::LogWarningFormat(QStringLiteral("ActionBar HilightActionBarItem: No action with id {0}"), {id});
}

void ActionBar::SetActionVisible(int index, bool visible) {
    // With three items, index 3 logs a warning while -1 is ignored silently. A hidden item keeps
    // its index.
    if (index >= Count()) {
        Debug::LogWarningFormat(QStringLiteral("ActionBar SetActionVisible: No action for index {0}"),
                                {QString::number(index)});
        return;
    }
    if (index >= 0 && buttons[index]) {
        buttons[index]->Object()->SetActive(visible);
    }
}

void ActionBar::Clear() {
    // Dropped first and without Deselect, because the items are about to be destroyed and need no
    // closing animation.
    selected = nullptr;
    for (const auto& button : buttons) {
        if (button) {
            button->Object()->Destroy();
        }
    }
    buttons.clear();
}

}  // namespace varnholm
