#pragma once

#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

#include "platform/scene/CanvasGroup.h"

namespace varnholm {

/// A view with one description text that fades its whole group in and out over half a second.
class PlaneProgressView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QString descriptionTextKey READ DescriptionTextKey WRITE SetDescriptionTextKey)

public:
    static constexpr double FadeSeconds = 0.5;

    QString DescriptionTextKey() const { return _descriptionText ? _descriptionText->LocalizedKey() : QString(); }
    void SetDescriptionTextKey(const QString& key) {
        if (_descriptionText) {
            _descriptionText->SetLocalizedKey(key);
        }
    }
    /// Shows the view and fades it in; it takes taps once the fade has ended.
    rx::Observable<TransitionArgs> TransitionIn() override;
    /// Stops taking taps at once, fades out and then hides the view.
    rx::Observable<TransitionArgs> TransitionOut() override;

private:
    scene::CanvasGroup* Group();
    rx::Observable<TransitionArgs> Fade(double to, bool showing);

    LocalizedTextLabel* _descriptionText = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace varnholm
