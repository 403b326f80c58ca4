#include "ui/popups/TextPopupControl.h"

#include "ui/popups/PopupTweens.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

#include <QPointer>

#include <algorithm>

namespace varnholm {
namespace {

// A veil as strong as the final blur hides the screen behind almost entirely: a headline behind
// that still shows through would read as a second text under the popup's own.
constexpr double kStrongestVeil = 0.985;

}  // namespace

void TextPopupControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    _overlayText->SetText(ViewModel()->Text.value_or(QString()));
    _closeButton->Clicked().Subscribe(bindings, [weak = std::weak_ptr(ViewModel())](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->Close();
        }
    });
}

void TextPopupControl::ClearBindingsOverride() {
    _overlayText->SetText(QString());
}

void TextPopupControl::SetBlurSize(double size) {
    blurSize_ = size;
    QColor veil = tint_;
    const double strength = _finalBlur > 0 ? std::clamp(size / _finalBlur, 0.0, 1.0) : 1.0;
    veil.setAlphaF(static_cast<float>(tint_.alphaF() * strength * kStrongestVeil));
    _blurImage->SetColor(veil);
}

void TextPopupControl::SetTextAlpha(double alpha) {
    QColor color = _overlayText->Color();
    color.setAlphaF(static_cast<float>(alpha));
    _overlayText->SetColor(color);
}

AsyncHandle<> TextPopupControl::OpenAnimation() {
    tint_ = _initialColor;
    SetBlurSize(_initialBlur);
    _closeIcon->SetColor(_initialColor);
    SetTextAlpha(0);
    return Animate(_finalColor, _finalBlur, 1, Qt::white);
}

AsyncHandle<> TextPopupControl::CloseAnimation() {
    return Animate(_initialColor, _initialBlur, 0, Qt::transparent);
}

AsyncHandle<> TextPopupControl::Animate(const QColor& toTint, double toBlur, double toTextAlpha,
                                        const QColor& toIconColor) {
    const QPointer<TextPopupControl> self(this);
    const tween::Seconds duration(_duration);
    auto tint = tween::To<QColor>([self] { return self ? self->tint_ : QColor(); },
                                  [self](const QColor& color) {
                                      if (self) {
                                          self->tint_ = color;
                                          self->SetBlurSize(self->blurSize_);
                                      }
                                  },
                                  toTint, duration);
    auto blur = tween::To<double>([self] { return self ? self->blurSize_ : 0.0; },
                                  [self](const double& size) {
                                      if (self) {
                                          self->SetBlurSize(size);
                                      }
                                  },
                                  toBlur, duration);
    auto text = tween::To<double>([self] { return self ? double(self->_overlayText->Color().alphaF()) : 0.0; },
                                  [self](const double& alpha) {
                                      if (self) {
                                          self->SetTextAlpha(alpha);
                                      }
                                  },
                                  toTextAlpha, duration);
    auto sequence = tween::MakeSequence();
    sequence->Append(tint).Join(blur).Join(text).Join(PopupTweens::Tint(_closeIcon, toIconColor, _duration));
    return AsyncUtils::Play(sequence, playing_);
}

}  // namespace varnholm
