#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "shell/screens/TransitionLibrary.h"

namespace varnholm {

/// The base of hand-built screens: it supplies the analytics name, set on the component.
class PresenterBase : public scene::Component, public IPresenter {
    Q_OBJECT
    Q_PROPERTY(QString analyticsName READ AnalyticsNameSetting WRITE SetAnalyticsName)

public:
    /// The name set on the component; without one an error is logged and the type's full name reported.
    std::optional<QString> AnalyticsName() const override;
    QString AnalyticsNameSetting() const { return _analyticsName; }
    void SetAnalyticsName(const QString& name) { _analyticsName = name; }
    QObject* PresenterObject() override { return this; }
    TitleBarOptionsPtr TitleBarOptions() const final;

private:
    QString _analyticsName;
};

/// The default hand-built screen: made once from its template and reused. Each appearance runs
/// `Init` and fades in; leaving fades out and deactivates it. A screen that needs the network opens
/// the connection-error view when it appears offline.
class Presenter : public PresenterBase {
    Q_OBJECT

public:
    Presenter();

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override;
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return _titleBarOptionsObservable.AsObservable();
    }

    /// Prepares the content before every appearance.
    virtual void Init() {}
    virtual bool RequiresInternetConnection() const { return false; }

    scene::CanvasGroup* CanvasGroup();

protected:
    /// Screens publish the title bar they want here.
    void SetTitleBarOptions(TitleBarOptionsPtr options) { _titleBarOptionsObservable.SetValue(std::move(options)); }
    /// Moves the screen's main scroll view back to its start; screens with one override it.
    virtual void ResetRootScroll() {}

private:
    void CheckConnection();

    rx::ReactiveProperty<TitleBarOptionsPtr> _titleBarOptionsObservable;
    TransitionPtr running_;
};

}  // namespace varnholm
