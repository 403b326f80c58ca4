#pragma once

#include "platform/rx/Subject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

#include <QList>
#include <QString>

namespace varnholm::widgets {

/// A drop-down list: the object itself is the main button showing the chosen option; a tap
/// opens the list (its `list` object, kept inactive in the template) with one row per option made
/// from `itemTemplate`, above everything else. A tap on a row chooses it; a tap outside closes.
class Dropdown : public Button {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* caption READ Caption WRITE SetCaption NOTIFY changed)
    Q_PROPERTY(varnholm::scene::SceneObject* list READ List WRITE SetList NOTIFY changed)
    Q_PROPERTY(varnholm::scene::SceneObject* itemParent READ ItemParent WRITE SetItemParent NOTIFY changed)
    Q_PROPERTY(QString itemTemplate READ ItemTemplate WRITE SetItemTemplate NOTIFY changed)

public:
    struct Option {
        QString text;
        QString id;
    };

    ~Dropdown() override;

    const QList<Option>& Options() const { return options_; }
    void SetOptions(QList<Option> options);
    int Value() const { return value_; }
    /// Chooses the option at `index` and reports it when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// The chosen index on every change.
    rx::Observable<int> ValueChanged() const { return valueChanged_.AsObservable(); }
    /// Whether an option is chosen: true from the start, false after ClearSelection until an option
    /// is chosen again. The index stays as it was.
    bool HasSelection() const { return hasSelection_; }
    /// Leaves no option chosen and the main button's text alone, for the caller to write.
    void ClearSelection() { hasSelection_ = false; }
    /// Shows the chosen option's text on the main button.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }

    TextElement* Caption() const { return caption_.get(); }
    void SetCaption(TextElement* caption);
    scene::SceneObject* List() const { return list_.get(); }
    void SetList(scene::SceneObject* list);
    /// Where rows go inside the list (the list itself when unset).
    scene::SceneObject* ItemParent() const { return itemParent_.get(); }
    void SetItemParent(scene::SceneObject* parent) { itemParent_ = parent; }
    /// A template with a TextElement in it; its object gets a Button when it has none.
    QString ItemTemplate() const { return itemTemplate_; }
    void SetItemTemplate(const QString& path) { itemTemplate_ = path; }

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnHidden() override;

private:
    struct Placement {
        scene::ScenePtr<scene::SceneObject> parent;
        int siblingIndex = 0;
        QPointF anchorMin, anchorMax, pivot, position, size;
    };
    void ClearItems();

    QList<Option> options_;
    int value_ = 0;
    bool hasSelection_ = true;
    bool expanded_ = false;
    scene::ScenePtr<TextElement> caption_;
    scene::ScenePtr<scene::SceneObject> list_;
    scene::ScenePtr<scene::SceneObject> itemParent_;
    scene::ScenePtr<scene::SceneObject> blocker_;
    QList<scene::ScenePtr<scene::SceneObject>> items_;
    QString itemTemplate_;
    Placement placement_;
    rx::CompositeDisposable itemClicks_;
    rx::Disposable ownClicks_;
    rx::Subject<int> valueChanged_;
};

}  // namespace varnholm::widgets
