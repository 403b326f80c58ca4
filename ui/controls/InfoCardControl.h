#pragma once

#include "ui/controls/InfoCardVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextElement.h"

#include <QList>
#include <QPointer>

#include <memory>

namespace varnholm {

/// A card that shows its messages one at a time: every five seconds the current one slides up
/// and the next slides in from below. The dismiss button takes the current message away; the
/// last one dismissed closes the card.
class InfoCardControl : public CustomControl<InfoCardVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* contentRoot MEMBER contentRoot_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* backgroundImage MEMBER backgroundImage_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* accentImage MEMBER accentImage_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dismissButton MEMBER dismissButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* itemCountText MEMBER itemCountText_ REQUIRED)

public:
    static constexpr double SlideSeconds = 1.0;
    static constexpr int RotationMs = 5000;

    int CurrentIndex() const { return current_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    void ScheduleRotation();
    void AdvanceOrRemove(bool remove);
    void UpdateCount();
    void Slide(scene::SceneObject* item, double fromY, double toY, bool destroyAtEnd);

    scene::SceneObject* contentRoot_ = nullptr;
    widgets::Graphic* backgroundImage_ = nullptr;
    widgets::Graphic* accentImage_ = nullptr;
    widgets::Button* dismissButton_ = nullptr;
    widgets::TextElement* itemCountText_ = nullptr;
    QList<QPointer<scene::SceneObject>> items_;
    int current_ = 0;
    double cardHeight_ = 0;
    rx::CompositeDisposable slides_;
    // Shared with the bindings, which end it: they may outlive this control's own members when a
    // control that never came alive is freed with its object.
    std::shared_ptr<rx::Disposable> rotation_ = std::make_shared<rx::Disposable>();
};

}  // namespace varnholm
