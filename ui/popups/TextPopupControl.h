#pragma once

#include "ui/popups/PopupControlBase.h"
#include "ui/popups/TextPopupControlViewModel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <QColor>

namespace varnholm {

/// A full-screen text over a veiled screen with a close button. The veil stands in for a blur:
/// its tint and strength ("_Color" and "_Size" of a blur material) animate in together with the text.
class TextPopupControl : public PopupControlBase<TextPopupControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* closeIcon MEMBER _closeIcon REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* blurImage MEMBER _blurImage REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* overlayText MEMBER _overlayText REQUIRED)
    Q_PROPERTY(double duration MEMBER _duration)
    Q_PROPERTY(QColor initialColor MEMBER _initialColor)
    Q_PROPERTY(QColor finalColor MEMBER _finalColor)
    Q_PROPERTY(double initialBlur MEMBER _initialBlur)
    Q_PROPERTY(double finalBlur MEMBER _finalBlur)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

    /// The veil's strength now, on the blur size's scale.
    double BlurSize() const { return blurSize_; }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void ClearBindingsOverride() override;

private:
    AsyncHandle<> Animate(const QColor& toTint, double toBlur, double toTextAlpha, const QColor& toIconColor);
    void SetBlurSize(double size);
    void SetTextAlpha(double alpha);

    widgets::Button* _closeButton = nullptr;
    widgets::Graphic* _closeIcon = nullptr;
    widgets::Picture* _blurImage = nullptr;
    widgets::TextElement* _overlayText = nullptr;
    double _duration = 0.5;
    QColor _initialColor = QColor(12, 38, 69, 0);
    QColor _finalColor = QColor(12, 38, 69, 255);
    double _initialBlur = 0;
    double _finalBlur = 350;
    double blurSize_ = 0;
    QColor tint_;
};

}  // namespace varnholm
