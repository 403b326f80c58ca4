#include "ui/popups/MultiChoicePopup.h"

#include "ui/controls/ControlTexts.h"

#include "shell/util/AsyncUtils.h"
#include "shell/util/ManagerRegistry.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace varnholm {

std::optional<QString> MultiChoicePopup::Resolve(const std::optional<QString>& text,
                                                 const std::optional<QString>& key) {
    if (text) {
        return text;
    }
    if (!key) {
        return std::nullopt;
    }
    return ControlTexts::Translate(*key);
}

void MultiChoicePopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    MultiChoicePopupVM& vm = *ViewModel();
    const auto showTitle = [this, &vm] {
        const std::optional<QString> title = Resolve(vm.TitleText.Value(), vm.TitleKey.Value());
        const bool shown = title && !title->trimmed().isEmpty();
        _title->SetText(shown ? *title : QString());
        if (scene::SceneObject* titleObject = _title->Object()) {
            titleObject->SetActive(shown);
        }
    };
    vm.TitleText.Subscribe(bindings, [showTitle](const std::optional<QString>&) { showTitle(); });
    vm.TitleKey.Subscribe(bindings, [showTitle](const std::optional<QString>&) { showTitle(); });

    const auto showMessage = [this, &vm] {
        _message->SetText(Resolve(vm.MessageText.Value(), vm.MessageKey.Value()).value_or(QString()));
    };
    vm.MessageText.Subscribe(bindings, [showMessage](const std::optional<QString>&) { showMessage(); });
    vm.MessageKey.Subscribe(bindings, [showMessage](const std::optional<QString>&) { showMessage(); });

    vm.ButtonsVm.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& buttons) {
        if (!buttons) {
            return;
        }
        _buttonStackMinSizeBinding.Dispose();
        // A row without its own minimum size still gets buttons of a comfortable size.
        _buttonStackMinSizeBinding =
            buttons->MinimumSize.Subscribe([weak = std::weak_ptr(buttons)](const Size2D& size) {
                if (size == Size2D{}) {
                    if (const auto row = weak.lock()) {
                        row->MinimumSize.SetValue(MultiChoicePopupVM::DefaultButtonSize);
                    }
                }
            });
        _buttonContainer->SetViewModel(buttons);
    });
    bindings.Add(rx::Disposable([this] { _buttonStackMinSizeBinding.Dispose(); }));
}

AsyncHandle<> MultiChoicePopup::Animate(double fromY, double toY, double fromAlpha, double toAlpha,
                                        QEasingCurve::Type ease) {
    const scene::ScenePtr<scene::SceneObject> panel(_popupRect);
    const scene::ScenePtr<scene::CanvasGroup> group(_popupCanvasGroup);
    panel->SetAnchoredPosition({panel->AnchoredPosition().x(), fromY});
    group->SetAlpha(fromAlpha);
    const tween::Seconds duration(AnimationSeconds);
    auto move = tween::To<double>([panel] { return panel ? panel->AnchoredPosition().y() : 0.0; },
                                  [panel](const double& y) {
                                      if (panel) {
                                          panel->SetAnchoredPosition({panel->AnchoredPosition().x(), y});
                                      }
                                  },
                                  toY, duration);
    auto fade = tween::To<double>([group] { return group ? group->Alpha() : 0.0; },
                                  [group](const double& alpha) {
                                      if (group) {
                                          group->SetAlpha(alpha);
                                      }
                                  },
                                  toAlpha, duration);
    auto sequence = tween::MakeSequence();
    sequence->Append(move).Join(fade);
    sequence->SetEase(QEasingCurve(ease));
    const std::shared_ptr<tween::Tween> animation = RunAt60FPS(sequence);
    AsyncHandle<> done = AsyncUtils::AsAsync(animation);
    ManagerRegistry* registry = ManagerRegistry::Current();
    const auto tweens = registry ? registry->Find<tween::TweenManager>() : nullptr;
    if (tweens) {
        tweens->Play(animation, playing_);
    } else {
        animation->Complete();  // no frames here: the end state at once
    }
    return done;
}

AsyncHandle<> MultiChoicePopup::OpenAnimation() {
    return Animate(-DropDistance, 0, 0, 1, QEasingCurve::OutExpo);
}

AsyncHandle<> MultiChoicePopup::CloseAnimation() {
    return Animate(_popupRect->AnchoredPosition().y(), DropDistance, _popupCanvasGroup->Alpha(), 0,
                   QEasingCurve::InExpo);
}

}  // namespace varnholm
