/*
 * Instantiates a view for each child of the view model and moves these views through the card on
 * the scene's clock. The timer and the dismiss button both lead to AdvanceOrRemove, which picks
 * the next index, refreshes the counter and hands the leaving and the arriving view to Slide.
 * Slide works through frame callbacks that capture the control, so rotation_ and slides_ have to
 * be disposed before the control goes away.
 */
#include "ui/controls/InfoCardControl.h"

#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <memory>

namespace varnholm {
namespace {

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

}  // namespace

void InfoCardControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    InfoCardVM& vm = *ViewModel();
    // The height is read once per binding and then serves as the distance of the slides; a later
    // resize counts only from the next binding.
    cardHeight_ = Object()->Size().y();
    items_.clear();
    current_ = 0;
    if (const auto manager = ViewManager::Instance()) {
        bool first = true;
        for (const ViewModelPtr& child : vm.Children.Items()) {
            scene::SceneObject* item = manager->ViewFactory().Instantiate(child, contentRoot_);
            item->SetAnchors({0, 0}, {1, 1});
            item->SetPivot({0.5, 0.5});
            item->SetSizeDelta({0, 0});
            item->SetAnchoredPosition({0, first ? 0 : -cardHeight_});
            first = false;
            items_.append(item);
        }
    }
    UpdateCount();
    ScheduleRotation();
    vm.AccentColor.Subscribe(bindings, [this](const ColorName& name) {
        accentImage_->SetColor(ColorDefinitions::Instance().GetColor(name));
    });
    vm.BackgroundColor.Subscribe(bindings, [this](const ColorName& name) {
        backgroundImage_->SetColor(ColorDefinitions::Instance().GetColor(name));
    });
    vm.DisplayDismissButton.Subscribe(bindings,
                                      [this](const bool& show) { dismissButton_->Object()->SetActive(show); });
    dismissButton_->Clicked().Subscribe(bindings, [this](const rx::Unit&) { AdvanceOrRemove(true); });
    bindings.Add(rx::Disposable([rotation = rotation_] { rotation->Dispose(); }));
}

void InfoCardControl::ScheduleRotation() {
    if (!GetScene()) {
        return;
    }
    *rotation_ = GetScene()->GetClock().Schedule(std::chrono::milliseconds(RotationMs), [this] {
        AdvanceOrRemove(false);
        // The callback arms the next wait itself, after the move. A dismissal that leaves messages
        // behind does not touch the wait already running.
        ScheduleRotation();
    });
}

void InfoCardControl::UpdateCount() {
    const int count = ItemCount();
    // With current_ at 1 and three messages this gives "2/3"; a single message or none shows no
    // count.
    itemCountText_->SetText(count >= 2 ? text::Format(QStringLiteral("{0}/{1}"), current_ + 1, count) : QString());
}

void InfoCardControl::AdvanceOrRemove(bool remove) {
    const int count = ItemCount();
    // A lone message has nothing to rotate to, so only a dismissal gets past here. The check for
    // zero also keeps items_[current_] in range.
    if (count == 0 || (count == 1 && !remove)) {
        return;
    }
    scene::SceneObject* leaving = items_[current_];
    if (remove) {
        items_.removeAt(current_);
        if (items_.isEmpty()) {
            if (leaving) {
                leaving->Destroy();
            }
            UpdateCount();
            rotation_->Dispose();
            if (const auto& vm = ViewModel(); vm && vm->Closed) {
                // The copy keeps the callback intact while it runs, even if it clears or replaces
                // Closed.
                const auto closed = vm->Closed;
                closed();
            }
            Object()->SetActive(false);
            return;
        }
    } else {
        ++current_;
    }
    // After a removal the same index already names the following message. Removing index 2 of
    // three leaves two items and current_ at 2, which wraps to 0.
    if (current_ >= ItemCount()) {
        current_ = 0;
    }
    UpdateCount();
    if (leaving) {
        Slide(leaving, leaving->AnchoredPosition().y(), cardHeight_, remove);
    }
    if (scene::SceneObject* arriving = items_[current_]) {
        Slide(arriving, -cardHeight_, 0, false);
    }
}

void InfoCardControl::Slide(scene::SceneObject* item, double fromY, double toY, bool destroyAtEnd) {
    scene::Scene* scene = GetScene();
    if (!scene) {
        return;
    }
    const double start = Seconds(scene->GetClock());
    if (const auto manager = ViewManager::Instance()) {
        manager->AddTransition(start + SlideSeconds);
    }
    QPointer<scene::SceneObject> target(item);
    // The frame callback must be able to end its own subscription, which exists only once the
    // callback has been handed over; the shared handle bridges that.
    auto handle = std::make_shared<rx::Disposable>();
    *handle = scene->Frames().EveryFrame([=, this](const scene::FrameInfo&) {
        if (!target) {
            handle->Dispose();
            return;
        }
        const double t = std::min(1.0, (Seconds(scene->GetClock()) - start) / SlideSeconds);
        // Fast at first, slow at the end: halfway through the time, 0.75 of the way is done, so a
        // slide from -100 to 0 stands at -25.
        const double eased = 1 - (1 - t) * (1 - t);
        target->SetAnchoredPosition({0, fromY + (toY - fromY) * eased});
        if (t < 1) {
            return;
        }
        handle->Dispose();
        // A message that slid away waits below the card for its next turn.
        if (destroyAtEnd) {
            target->Destroy();
        } else if (toY > 0) {
            target->SetAnchoredPosition({0, -cardHeight_});
        }
    });
    slides_.Add(rx::Disposable([handle] { handle->Dispose(); }));
}

void InfoCardControl::OnDestroying() {
    rotation_->Dispose();
    slides_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
