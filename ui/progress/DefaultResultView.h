#pragma once

#include "shell/screens/View.h"

#include "platform/rx/Disposable.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A plain success or failure view: the icon's mask empties over 0.7 s while the title and the
/// description fade in from 0.2 s. `activateFirst` shows the view before the reveal is built.
class DefaultResultView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* iconMask MEMBER iconMask_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER titleText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)

public:
    static constexpr double MaskSeconds = 0.7;

    QString TitleTextKey() const { return titleKey_; }
    void SetTitleTextKey(const QString& key);
    QString DescriptionTextKey() const { return descriptionKey_; }
    void SetDescriptionTextKey(const QString& key);

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;

protected:
    explicit DefaultResultView(bool activateFirst) : activateFirst_(activateFirst) {}
    void OnDestroying() override { playing_.Dispose(); }

private:
    bool activateFirst_;
    widgets::Picture* iconMask_ = nullptr;
    widgets::TextElement* titleText_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    QString titleKey_;
    QString descriptionKey_;
    rx::CompositeDisposable playing_;
};

/// The plain success view; no screen of the app uses it yet.
class DefaultSuccessView : public DefaultResultView {
    Q_OBJECT
public:
    DefaultSuccessView() : DefaultResultView(true) {}
};

/// The plain failure view; no screen of the app uses it yet.
class DefaultFailView : public DefaultResultView {
    Q_OBJECT
public:
    DefaultFailView() : DefaultResultView(false) {}
};

}  // namespace varnholm
