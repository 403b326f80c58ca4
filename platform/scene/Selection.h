#pragma once

#include <QObject>
#include <QPointer>

namespace varnholm::scene {

class SceneObject;

/// The current selection: the one object that has the focus (a text field being edited, as a
/// rule). Selecting another object or nothing first deselects the previous one.
class Selection : public QObject {
    Q_OBJECT

public:
    /// The selected object; null when there is none or it was destroyed or hidden.
    SceneObject* Current() const;
    /// Selects `object` (null selects nothing). Ignored while a selection change is running.
    void Select(SceneObject* object);
    /// True while a selection change calls its handlers.
    bool IsSelecting() const { return selecting_; }
    /// The nearest active selectable object below `from` on the canvas, or null.
    SceneObject* FindSelectableBelow(const SceneObject& from) const;

signals:
    void changed();

private:
    QPointer<SceneObject> current_;
    bool selecting_ = false;
};

}  // namespace varnholm::scene
