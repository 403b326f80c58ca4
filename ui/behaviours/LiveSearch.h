#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/widgets/InputField.h"

namespace varnholm {

/// Reports a text input's text after a pause in typing: `interval` seconds after the first change
/// that has not been reported. Typing on does not restart the wait, so a long burst of typing is
/// reported every interval.
class LiveSearch : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(double interval MEMBER interval_)

public:
    /// The text, each time it is reported.
    rx::Observable<QString> OnValueChange() const { return onValueChange_.AsObservable(); }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void Tick(double seconds);
    double Now() const;

    double interval_ = 0.8;
    double countdown_ = 0;
    double lastTick_ = 0;
    QString lastReported_;
    widgets::InputField* input_ = nullptr;
    rx::Subject<QString> onValueChange_;
    QMetaObject::Connection typing_;
    /// Frames run only while there is an unreported text.
    rx::Disposable frames_;
};

}  // namespace varnholm
