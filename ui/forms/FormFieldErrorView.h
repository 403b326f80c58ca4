#pragma once

#include "ui/forms/FormFieldValidationResult.h"

#include "shell/screens/IPresenter.h"

#include "platform/layout/LayoutElement.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// Shows a field's error under it. In text mode the message unfolds at once; in graphics mode an
/// icon fades in and its info button unfolds the message on request.
class FormFieldErrorView : public scene::Component, public IView {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* textContainer MEMBER container_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* errorText MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* textLayout MEMBER layout_)
    Q_PROPERTY(varnholm::scene::SceneObject* errorGraphics MEMBER graphics_)
    Q_PROPERTY(bool showErrorGraphics MEMBER showErrorGraphics_)
    Q_PROPERTY(double minimumHeight MEMBER minimumHeight_)

public:
    static constexpr double TextSeconds = 0.3;
    static constexpr double GraphicsSeconds = 0.3;

    /// An invalid result writes its message and opens the view unless the text is open already; a
    /// valid one closes it.
    void SetValidationResult(const FormFieldValidationResult::Ptr& result);
    /// Graphics mode: the icon shows; text mode: the message is open.
    bool IsVisible() const;
    bool IsTextOpen() const { return container_ && container_->IsSelfActive(); }
    /// Closes the message at once and hides the icon.
    void Reset();
    QString Message() const { return text_ ? text_->Text() : QString(); }

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    /// The info button: opens or closes the message; ignored while it moves.
    void ToggleText();

protected:
    void OnCreated() override { Initialize(); }
    void OnDestroying() override { running_.Dispose(); }

private:
    bool GraphicsMode() const { return showErrorGraphics_ && graphics_; }
    void Initialize();
    rx::Observable<TransitionArgs> Animate(bool open, bool fadeGraphics, std::function<void()> done);
    void ShowText(double openness);

    scene::SceneObject* container_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    layout::LayoutElement* layout_ = nullptr;
    scene::SceneObject* graphics_ = nullptr;
    scene::CanvasGroup* graphicsGroup_ = nullptr;
    bool showErrorGraphics_ = false;
    double minimumHeight_ = 30;
    bool initialized_ = false;
    bool textMoving_ = false;
    rx::CompositeDisposable running_;
    rx::Disposable infoTap_;
};

}  // namespace varnholm
