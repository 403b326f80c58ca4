#pragma once

#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"

namespace varnholm::widgets {

/// Shows where a scroll view is: its handle (a child object) covers `size` of the bar's length
/// at `value` (0 at the top or left end). A ScrollRect keeps both in step with its content.
class Scrollbar : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* handle READ Handle WRITE SetHandle NOTIFY changed)
    Q_PROPERTY(bool vertical READ IsVertical WRITE SetVertical NOTIFY changed)

public:
    scene::SceneObject* Handle() const { return handle_.get(); }
    void SetHandle(scene::SceneObject* handle);
    bool IsVertical() const { return vertical_; }
    void SetVertical(bool vertical);
    double Value() const { return value_; }
    double Size() const { return size_; }
    /// Moves the handle; reports the value when it changed.
    void Set(double value, double size);
    /// The value after every move of the handle.
    rx::Observable<double> ValueChanged() const { return valueChanged_.AsObservable(); }

signals:
    void changed();

protected:
    void OnShown() override { Place(); }

private:
    void Place();

    scene::ScenePtr<scene::SceneObject> handle_;
    bool vertical_ = true;
    double value_ = 0;
    double size_ = 1;
    rx::Subject<double> valueChanged_;
};

}  // namespace varnholm::widgets
