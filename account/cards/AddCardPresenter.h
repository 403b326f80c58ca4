#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/SceneObject.h"
#include "platform/web/WebView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <QColor>

#include <memory>
#include <optional>

namespace varnholm {

/// Adds a payment card through the gateway's hosted card form, shown in a web page: the card is never
/// typed into the app's own fields. The form reports its end with "addcardresponse" and a status;
/// every way out returns to the screen that set the add-card bookmark. Reused between visits.
class AddCardPresenter : public Presenter, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* loadingIndicatorContainer MEMBER _loadingIndicatorContainer REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loadingRoot MEMBER _loadingRoot REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* spinner MEMBER _spinner REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorRoot MEMBER _errorRoot REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER _retryButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* webViewObject MEMBER _webViewObject REQUIRED)
    Q_PROPERTY(QColor webViewBackgroundColor MEMBER _webViewBackgroundColor)
    Q_PROPERTY(QString successPresenterTitleTextKey MEMBER _successPresenterTitleTextKey)
    Q_PROPERTY(QString successPresenterDescriptionTextKey MEMBER _successPresenterDescriptionTextKey)
    Q_PROPERTY(QString failPresenterTitleTextKey MEMBER _failPresenterTitleTextKey)
    Q_PROPERTY(QString failPresenterDescriptionTextKey MEMBER _failPresenterDescriptionTextKey)
    Q_PROPERTY(QString timeoutPresenterDescriptionTextKey MEMBER _timeoutPresenterDescriptionTextKey)

public:
    static constexpr const char* FORM_COMPLETE_PATH = "addcardresponse";
    static constexpr const char* FORM_COMPLETE_SUCCESS_STATUS = "success";
    static constexpr const char* FORM_COMPLETE_FAIL_STATUS = "fail";
    static constexpr const char* FORM_COMPLETE_CANCEL_STATUS = "cancel";
    /// The scheme through which the form's page talks to the app.
    static constexpr const char* AppScheme = "varnholm";
    static constexpr std::chrono::seconds LoadTimeout{60};

    AddCardPresenter();
    ~AddCardPresenter() override;

    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Add Card"); }
    /// Loads a new form; an earlier request still under way is dropped.
    void Init() override;
    /// Stops the load timer, drops a pending request, hides the page and forgets the form.
    void Hide() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    bool OverrideBack(bool force) override;

    void StartTimeoutCountdown(web::WebView& webView, const QUrl& loadingUrl);
    void OnPageFinished(web::WebView& webView, int statusCode, const QUrl& url);
    void OnReceivedMessage(web::WebView& webView, const QUrl& message);
    bool WebView_OnShouldClose(web::WebView& webView);
    /// Hides the page while the app is paused and shows a loaded form again when it resumes.
    void OnPaused(bool paused);

    /// The form being shown; none when no form is on show.
    const std::optional<QString>& CurrentFormUrl() const { return _currentFormURL; }
    bool WebViewLoaded() const { return _webViewLoaded; }
    web::WebView* GetWebView() const { return _webView.get(); }

protected:
    void OnPauseChanged(bool paused) override { OnPaused(paused); }
    void OnResized() override;
    void OnDestroying() override;

private:
    void ShowLoading();
    void ShowLoadingError();
    void HideLoadingView();
    web::WebView& EnsureWebView();
    void ShowSuccess();
    void ShowFailure();
    void ShowTimeout();
    /// The shared failure screen with this analytics name and description, over the hidden page.
    void ShowFailScreen(const QString& analyticsName, const QString& descriptionKey);
    void GoToBookmark();
    void ShowForm(const std::optional<QUrl>& form);
    void LoadFailed(const QString& message);

    scene::SceneObject* _loadingIndicatorContainer = nullptr;
    scene::SceneObject* _loadingRoot = nullptr;
    scene::SceneObject* _spinner = nullptr;
    scene::SceneObject* _errorRoot = nullptr;
    widgets::Button* _retryButton = nullptr;
    scene::SceneObject* _webViewObject = nullptr;
    QColor _webViewBackgroundColor = Qt::white;
    QString _successPresenterTitleTextKey;
    QString _successPresenterDescriptionTextKey;
    QString _failPresenterTitleTextKey;
    QString _failPresenterDescriptionTextKey;
    QString _timeoutPresenterDescriptionTextKey;
    bool _webViewLoaded = false;
    std::unique_ptr<web::WebView> _webView;
    std::optional<QString> _currentFormURL;
    rx::SerialDisposable _timeoutStream;
    rx::SerialDisposable _formRequest;
    rx::SerialDisposable _spin;
    rx::CompositeDisposable _webViewEvents;
    rx::Disposable _retry;
};

}  // namespace varnholm
