/*
 * Opens and closes a text section by animating its height, its opacity and an arrow's horizontal
 * scale together. A click flips the flag and label at once, then Animate moves the look towards
 * the new state frame by frame. Showing the section resets it before listening for clicks, and
 * hiding it stops both clicks and animation.
 */
#include "ui/behaviours/SectionExpander.h"

#include "ui/controls/ControlTexts.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

namespace varnholm {
namespace {

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

// Replaces the alpha only, so the text keeps its red, green and blue.
void SetAlpha(widgets::Graphic* graphic, double alpha) {
    QColor color = graphic->Color();
    color.setAlphaF(static_cast<float>(alpha));
    graphic->SetColor(color);
}

}  // namespace

void SectionExpander::OnShown() {
    ResetLook();
    expandButton_->Clicked().Subscribe(clicks_, [this](const rx::Unit&) { ToggleContent(); });
}

void SectionExpander::OnHidden() {
    // Ends the subscription made in OnShown; without this, showing the section twice would toggle
    // it twice per click.
    clicks_.Clear();
    animation_.Dispose();
}

void SectionExpander::ResetLook() {
    // The flag goes with the look: a section that looks closed but counts as open would need two
    // taps to open.
    expanded_ = false;
    // Stopped before the values below are set, or a running animation would overwrite them on its
    // next frame.
    animation_.Dispose();
    arrow_->SetLocalScale({1, 1});
    seeMoreText_->SetText(ControlTexts::Translate(QStringLiteral("Service.LoungeSeeMore")));
    descriptionText_->Object()->SetSizeWithCurrentAnchors(scene::Axis::Y, 0);
    SetAlpha(descriptionText_, 0);
}

void SectionExpander::ToggleContent() {
    expanded_ = !expanded_;
    if (expanded_) {
        seeMoreText_->SetText(ControlTexts::Translate(QStringLiteral("Service.LoungeSeeLess")));
        // The height comes from the text as it is now, so a changed description opens to its own
        // size. Scale -1 mirrors the arrow.
        Animate(descriptionText_->PreferredHeight(), 1, -1);
    } else {
        seeMoreText_->SetText(ControlTexts::Translate(QStringLiteral("Service.LoungeSeeMore")));
        Animate(0, 0, 1);
    }
}

void SectionExpander::Animate(double targetHeight, double targetAlpha, double arrowScale) {
    scene::Scene* scene = GetScene();
    scene::SceneObject* description = descriptionText_->Object();
    // Starting from the current values rather than the end values lets a tap in mid-animation
    // reverse without a jump.
    const double fromHeight = description->Size().y();
    const double fromAlpha = descriptionText_->Color().alphaF();
    const double fromScale = arrow_->LocalScale().x();
    const double start = Seconds(scene->GetClock());
    animation_ = scene->Frames().EveryFrame([=, this](const scene::FrameInfo&) {
        const double t =
            animationTime_ > 0 ? std::min(1.0, (Seconds(scene->GetClock()) - start) / animationTime_) : 1.0;
        // Exponential ease-out, as the section opens and closes.
        const double eased = t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
        description->SetSizeWithCurrentAnchors(scene::Axis::Y, fromHeight + (targetHeight - fromHeight) * eased);
        SetAlpha(descriptionText_, fromAlpha + (targetAlpha - fromAlpha) * eased);
        // The arrow follows plain t, so it is flat at half time when turning from 1 to -1.
        arrow_->SetLocalScale({fromScale + (arrowScale - fromScale) * t, 1});
        if (t >= 1) {
            animation_.Dispose();
        }
    });
}

}  // namespace varnholm
