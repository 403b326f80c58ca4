/*
 * Switches an inline loading view between a spinner part and an error part; showing one puts the
 * other away first. Set-up copies colours, text keys and the sizes of one preset into whichever
 * parts the template supplies. The spinner's animation object exists from a show call until the
 * next hide, and the view's own visibility only plays or pauses it. That split lets a screen ask
 * for the spinner while a parent is still hidden.
 */
#include "ui/progress/ProgressView.h"

#include "shell/util/Debug.h"

#include "platform/widgets/TextElement.h"

#include <QVariantMap>

#include <stdexcept>

namespace varnholm {
namespace {

// QString tells null from empty: isEmpty() is true for both, isNull() only for the first. A null
// key is swapped for an empty, non-null one, so the labels are given a non-null string.
QString OrEmpty(const QString& key) {
    return key.isNull() ? QString(QLatin1String("")) : key;
}

}  // namespace

// The first entry with the wanted size wins, so a later duplicate is ignored. A name the map lacks
// reads as 0, which means an entry without "size" matches BIG, whose value is 0, and a forgotten
// measure becomes a zero size rather than an error.
std::optional<ProgressView::ProgressViewSettings> ProgressView::GetSettings(ProgressViewSize size) const {
    for (const QVariant& entry : settingsList_) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("size")).toInt() != static_cast<int>(size)) {
            continue;
        }
        auto value = [&map](const char* name) { return map.value(QLatin1String(name)).toFloat(); };
        return ProgressViewSettings{size,
                                    value("progressViewWidth"),
                                    value("progressViewHeight"),
                                    value("progressViewTextAreaWidth"),
                                    value("progressViewAreaHeight"),
                                    value("progressViewTextFontSize"),
                                    value("progressViewTextLineSpacing"),
                                    value("errorViewTextFontSize"),
                                    value("errorViewTextLineSpacing")};
    }
    return std::nullopt;
}

void ProgressView::Init(ProgressViewSize size, const QColor& imageColor, const QColor& textColor,
                        const QString& progressTextKey, const QString& errorTextKey,
                        const QString& retryButtonTextKey) {
    try {
        size_ = size;
        const std::optional<ProgressViewSettings> preset = GetSettings(size);
        // Defers the missing-preset failure until a part needs a measure. A template with just an
        // image and a retry text initialises without any preset. With a progress text, its key and
        // colour are already set when the font size throws, and the parts handled further down
        // keep their earlier state.
        auto settings = [&preset]() -> const ProgressViewSettings& {
            if (!preset) {
                throw std::runtime_error("no preset for the requested size");
            }
            return *preset;
        };
        if (progressViewImage_) {
            progressViewImage_->SetColor(imageColor);
        }
        if (progressViewText_) {
            widgets::TextElement* text = progressViewText_->TextObject();
            text->SetEnabled(!progressTextKey.isEmpty());
            progressViewText_->SetLocalizedKey(OrEmpty(progressTextKey));
            text->SetColor(textColor);
            text->SetFontSize(settings().progressViewTextFontSize);
            text->SetLineSpacing(settings().progressViewTextLineSpacing);
        }
        if (progressViewLayoutElement_) {
            progressViewLayoutElement_->SetPreferredWidth(settings().progressViewWidth);
            progressViewLayoutElement_->SetMinWidth(settings().progressViewWidth);
            progressViewLayoutElement_->SetPreferredHeight(settings().progressViewHeight);
            progressViewLayoutElement_->SetMinHeight(settings().progressViewHeight);
            // Outside a layout the spinner's own rectangle takes the preset's size too.
            progressViewLayoutElement_->Object()->SetSizeDelta(
                {settings().progressViewWidth, settings().progressViewHeight});
        }
        if (progressViewTextTransform_) {
            progressViewTextTransform_->SetSizeDelta(
                {settings().progressViewTextAreaWidth, settings().progressViewAreaHeight});
        }
        if (errorViewText_) {
            errorViewText_->SetEnabled(!errorTextKey.isEmpty());
            errorViewText_->SetLocalizedKey(OrEmpty(errorTextKey));
            widgets::TextElement* text = errorViewText_->TextObject();
            text->SetColor(textColor);
            text->SetFontSize(settings().errorViewTextFontSize);
            text->SetLineSpacing(settings().errorViewTextLineSpacing);
        }
        if (retryButtonText_) {
            retryButtonText_->TextObject()->SetEnabled(!retryButtonTextKey.isEmpty());
            retryButtonText_->SetLocalizedKey(OrEmpty(retryButtonTextKey));
        }
    } catch (const std::exception& error) {
        Debug::LogErrorFormat(QStringLiteral("ProgressComponent Init: Failed to initialize, error: {0}"),
                              {QString::fromUtf8(error.what())});
    }
}

// Changes the keys alone; colours, font sizes and spacings stay as Init left them. An empty key
// also switches its text off, and a later call with a real key switches it on again.
void ProgressView::SetErrorKeys(const QString& errorTextKey, const QString& retryButtonTextKey) {
    if (errorViewText_) {
        errorViewText_->SetEnabled(!errorTextKey.isEmpty());
        errorViewText_->SetLocalizedKey(OrEmpty(errorTextKey));
    }
    if (retryButtonText_) {
        retryButtonText_->TextObject()->SetEnabled(!retryButtonTextKey.isEmpty());
        retryButtonText_->SetLocalizedKey(OrEmpty(retryButtonTextKey));
    }
}

// Needs both an active hierarchy and a playing animation, so a spinner that is waiting or paused
// under a hidden parent counts as not playing.
bool ProgressView::AnimationIsPlaying() const {
    return Object() && Object()->IsActiveInHierarchy() && progressViewTransform_ &&
           progressViewTransform_->IsActiveInHierarchy() && progressAnimation_ && progressAnimation_->IsPlaying();
}

// The view's own check covers its parents; the error part is then judged by its own flag.
bool ProgressView::ShowsError() const {
    return Object() && Object()->IsActiveInHierarchy() && errorViewTransform_ && errorViewTransform_->IsSelfActive();
}

// Discards the phase along with the animation and sets the pivot upright, so the next show starts
// at angle zero. Pausing, by contrast, keeps the phase.
void ProgressView::KillAnimation() {
    progressAnimation_.reset();
    if (progressViewGraphicsPivot_) {
        progressViewGraphicsPivot_->SetLocalRotation(0);
    }
}

// Returns early only for a spinner that is really turning. A paused or waiting one is dropped and
// built anew from angle zero. The objects are activated before IsShown() is asked, because its
// answer decides whether the new animation starts now or waits for OnShown.
void ProgressView::ShowProgressAnimation() {
    if (AnimationIsPlaying()) {
        return;
    }
    HideErrorView();
    KillAnimation();
    Object()->SetActive(true);
    if (progressViewTransform_) {
        progressViewTransform_->SetActive(true);
    }
    if (progressViewGraphicsPivot_) {
        progressAnimation_ =
            std::make_unique<SpinnerAnimation>(progressViewGraphicsPivot_, animationCycleDuration_, 0.5);
        // Under a hidden parent it waits for the view to show.
        if (IsShown()) {
            // Play() ignores a call while already playing, so an OnShown that follows does not
            // subscribe to the frames twice.
            progressAnimation_->Play();
        }
    }
}

// After a hide, or while the error part shows, there is no animation, so becoming visible does not
// bring a spinner back by itself.
void ProgressView::OnShown() {
    if (progressAnimation_) {
        progressAnimation_->Play();
    }
}

void ProgressView::OnHidden() {
    // A spinner nobody sees would keep the frames running and the fast frame rate held; it goes on
    // from where it stood when its screen shows again.
    if (progressAnimation_) {
        progressAnimation_->Pause();
    }
}

// Puts away only the spinner part; the view's own object stays active, which ShowErrorView relies
// on when it swaps the parts.
void ProgressView::HideProgressAnimation() {
    KillAnimation();
    if (progressViewTransform_) {
        progressViewTransform_->SetActive(false);
    }
}

void ProgressView::ShowErrorView() {
    HideProgressAnimation();
    Object()->SetActive(true);
    if (errorViewTransform_) {
        errorViewTransform_->SetActive(true);
    }
}

// The keys go in before the part is activated, so a hidden error part does not come up with its
// previous texts.
void ProgressView::ShowErrorView(const QString& errorTextKey, const QString& retryButtonTextKey) {
    SetErrorKeys(errorTextKey, retryButtonTextKey);
    ShowErrorView();
}

void ProgressView::HideErrorView() {
    if (errorViewTransform_) {
        errorViewTransform_->SetActive(false);
    }
}

// Switches off both parts as well as the view's object, so the next show call starts with neither
// part active.
void ProgressView::Hide() {
    HideProgressAnimation();
    HideErrorView();
    Object()->SetActive(false);
}

// Callers must test the result before subscribing, since a template without a retry button yields
// no stream at all.
std::optional<rx::Observable<rx::Unit>> ProgressView::OnRetryButtonClicked() const {
    if (!retryButton_) {
        return std::nullopt;
    }
    return retryButton_->Clicked();
}

// Drops the animation but, unlike KillAnimation, leaves the pivot alone: it is a raw pointer to an
// object this view does not own.
void ProgressView::OnDestroying() {
    progressAnimation_.reset();
}

}  // namespace varnholm
