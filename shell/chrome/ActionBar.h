#pragma once

#include "platform/scene/ScenePtr.h"
#include "shell/chrome/ActionBarItem.h"
#include "shell/screens/View.h"

#include <QColor>
#include <QList>

namespace varnholm {

/// A row of selectable labelled icons with a selection marker, at the top or the bottom of a page.
class ActionBar : public View {
    Q_OBJECT
    Q_PROPERTY(QString buttonTemplate MEMBER buttonTemplate)
    Q_PROPERTY(QColor selectionColor MEMBER SelectionColor)

public:
    static constexpr const char* kTopBarTemplate = "shell/ActionBarTop";
    static constexpr const char* kBottomBarTemplate = "shell/ActionBarBottom";

    /// A top bar under `parent` with the given bar and selection colours.
    static ActionBar* AddTopBar(scene::SceneObject* parent, QColor color, QColor selectionColor);
    static ActionBar* AddBottomBar(scene::SceneObject* parent, QColor color);

    /// Adds an item; a tap selects it before its own stream reports the tap.
    rx::Observable<rx::Unit> AddActionBarItemAsObservable(const QString& id, const QString& labelKey, bool capitalize,
                                                          const QString& imageResource);
    void Select(int index);
    void Select(ActionBarItem* item);
    void SetActionVisible(int index, bool visible);
    /// Flashes the first item with that id.
    void HilightActionBarItem(const QString& id);
    void Clear();
    int Count() const { return static_cast<int>(buttons.size()); }
    ActionBarItem* Selected() const { return selected.get(); }

    QString buttonTemplate = QStringLiteral("shell/ActionBarItem");
    QColor SelectionColor{0, 116, 242};

protected:
    void OnDestroying() override { life_.Dispose(); }

private:
    QList<scene::ScenePtr<ActionBarItem>> buttons;
    scene::ScenePtr<ActionBarItem> selected;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
