/*
 * Runs a visit to the hosted card form, with its state held in _currentFormURL and _webViewLoaded.
 * Init requests a token and then the form's address, ShowForm loads it, and the web view's events
 * drive the rest: a page start arms the timeout, a page finish reveals the form and an app-scheme
 * message carries the outcome. Hide resets that state and runs before a result screen opens, so
 * late page events find no current form and are ignored. The result screens and a cancelled form
 * all lead to GoToBookmark.
 */
#include "account/cards/AddCardPresenter.h"

#include "account/cards/CardFormAddress.h"
#include "account/cards/PaymentEnvironment.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Timer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/PresenterBookmark.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include <QUrlQuery>

#include <cmath>

namespace varnholm {

namespace {

// ShowLoading divides the elapsed time by this, so a larger value turns the spinner more slowly.
constexpr double kTurnSeconds = 1.2;

/// The message's path: for "varnholm://addcardresponse?status=..." that is the host.
QString MessagePath(const QUrl& message) {
    QString path = message.host().isEmpty() ? message.path() : message.host();
    while (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    }
    return path;
}

}  // namespace

AddCardPresenter::AddCardPresenter() {
    SetAnalyticsName(QStringLiteral("Add Card"));
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("AddCard.Title");
    SetTitleBarOptions(options);
}

AddCardPresenter::~AddCardPresenter() = default;

// Hide comes first because it still uses the web view. The event subscriptions are cleared before
// the view that raises them is destroyed.
void AddCardPresenter::OnDestroying() {
    Hide();
    _webViewEvents.Clear();
    _spin.Set({});
    _retry.Dispose();
    _webView.reset();
    Presenter::OnDestroying();
}

void AddCardPresenter::Init() {
    // Each visit asks for a fresh form; an answer still on its way for an earlier visit is dropped.
    _formRequest.Set({});
    const PaymentEnvironment& environment = PaymentEnvironment::Current();
    if (!environment.isLoggedIn || !environment.isLoggedIn()) {
        return;
    }
    // Comes before the backend check because LoadFailed ends in the error view, whose Retry button
    // is connected by ShowLoading.
    ShowLoading();
    if (!environment.accessToken || !environment.addCard) {
        LoadFailed(QStringLiteral("no backend"));
        return;
    }
    // An exception thrown on the spot, while the request is being put together, lands in the catch
    // block and leaves by the bookmark. An error that arrives through the stream goes to
    // LoadFailed instead, which keeps the screen and offers Retry.
    try {
        const auto addCard = environment.addCard;
        _formRequest.Set(
            (environment.accessToken() | rx::FlatMap([addCard](const QString& token) { return addCard(token); }))
                .Subscribe([this](const std::optional<QUrl>& form) { ShowForm(form); },
                           [this](rx::Error error) { LoadFailed(ErrorText(error)); }));
    } catch (const std::exception& e) {
        Debug::LogErrorFormat(QStringLiteral("AddCardPresenter Init: Initialization failed with exception: {0}"),
                              {QString::fromUtf8(e.what())});
        if (environment.analytics) {
            environment.analytics->AddCardFailed(QString::fromUtf8(e.what()));
        }
        GoToBookmark();
    }
}

void AddCardPresenter::ShowForm(const std::optional<QUrl>& form) {
    // The page runs inside the app: only a web address is opened, never a file or another scheme.
    if (!IsCardFormAddress(form)) {
        LoadFailed(QStringLiteral("the reply named no form"));
        return;
    }
    web::WebView& view = EnsureWebView();
    // Recorded before Load, because the page events compare their address with it; a page start
    // raised from within Load would otherwise find no current form and leave the timer unarmed.
    _currentFormURL = form->toString();
    _webViewLoaded = false;
    view.Load(*form);
}

// Ends a request that produced no usable form. The presenter stays in place and offers Retry,
// whereas ShowFailure covers it with a result screen.
void AddCardPresenter::LoadFailed(const QString& message) {
    Debug::LogErrorFormat(
        QStringLiteral("AddCardPresenter Init: Failed to load add card URI, error: {0}, stack trace: {1}"),
        {message, QString()});
    ShowLoadingError();
}

// Creates the view for the first form and reuses it for later ones, so the events are subscribed
// once. The view lives until OnDestroying.
web::WebView& AddCardPresenter::EnsureWebView() {
    if (_webView) {
        return *_webView;
    }
    _webView = web::CreateWebView(_webViewObject);
    web::WebView& view = *_webView;
    view.SetAppSchemes({QString::fromLatin1(AppScheme)});
    view.SetOpenLinksExternally(false);
    view.UpdateFrame();
    view.PageStarted().Subscribe(_webViewEvents, [this](const QUrl& url) {
        if (_webView) {
            StartTimeoutCountdown(*_webView, url);
        }
    });
    view.PageFinishedEvents().Subscribe(_webViewEvents, [this](const web::PageFinished& page) {
        if (_webView) {
            OnPageFinished(*_webView, page.statusCode, page.url);
        }
    });
    view.MessageReceived().Subscribe(_webViewEvents, [this](const QUrl& message) {
        if (_webView) {
            OnReceivedMessage(*_webView, message);
        }
    });
    // This is a plain callback that clearing _webViewEvents does not remove. unique_ptr::reset
    // nulls the pointer before it deletes the view, so a call made during the view's destruction
    // answers true without touching it.
    view.ShouldClose = [this] { return _webView ? WebView_OnShouldClose(*_webView) : true; };
    return view;
}

void AddCardPresenter::StartTimeoutCountdown(web::WebView& webView, const QUrl& loadingUrl) {
    // Redirects and pages other than the form neither start nor stop the timer.
    if (!_currentFormURL || loadingUrl.toString() != *_currentFormURL) {
        return;
    }
    // Setting the stream replaces a running timer, so a reload of the same form gets the full
    // LoadTimeout again. A finished page does not cancel the timer: if the form loaded after 10
    // seconds, the timer still fires at 60, sees _webViewLoaded and does nothing.
    _timeoutStream.Set(rx::Timer(GetScene()->GetClock(), LoadTimeout).Subscribe([this, &webView](std::int64_t) {
        if (_webViewLoaded) {
            return;
        }
        webView.Stop();
        _loadingIndicatorContainer->SetActive(false);
        ShowTimeout();
    }));
}

void AddCardPresenter::OnPageFinished(web::WebView& webView, int statusCode, const QUrl& url) {
    (void)webView;
    // No form on show: whatever the page still reports is stale.
    if (!_currentFormURL) {
        return;
    }
    // Any page that finishes while a form is current takes the loading view down, but only the
    // form's own address goes on to reveal the web view.
    HideLoadingView();
    if (url.toString() != *_currentFormURL) {
        return;
    }
    // Status 0 is treated like an HTTP error: 404 and 0 bring the failure screen, 200 shows the
    // form.
    if (statusCode >= 400 || statusCode == 0) {
        Debug::LogErrorFormat(QStringLiteral("AddCardPresenter OnPageFinished: Failed to load add card form, url: {0}"),
                              {url.toString()});
        ShowFailure();
        return;
    }
    _webView->UpdateFrame();
    _webView->Show();
    // From here on the load timer has no effect when it fires, and OnPaused may show the page
    // again on resume.
    _webViewLoaded = true;
}

void AddCardPresenter::OnReceivedMessage(web::WebView& webView, const QUrl& message) {
    (void)webView;
    if (!_currentFormURL) {
        return;
    }
    Debug::LogFormat(QStringLiteral("AddCardPresenter OnReceivedMessage: Received message: {0}"), {message.toString()});
    if (MessagePath(message) != QLatin1String(FORM_COMPLETE_PATH)) {
        Debug::LogWarningFormat(QStringLiteral("AddCardPresenter OnReceivedMessage: Unknown message: {0}"),
                                {message.toString()});
        ShowFailure();
        return;
    }
    const QUrlQuery query(message);
    // Decoding lets a percent-escaped value compare equal to the plain constants. A message
    // without a status matches none of them and ends in the last branch.
    const QString status = query.queryItemValue(QStringLiteral("status"), QUrl::FullyDecoded);
    const PaymentEnvironment& environment = PaymentEnvironment::Current();
    if (status == QLatin1String(FORM_COMPLETE_SUCCESS_STATUS)) {
        Hide();
        // A cached list would lack the new card, so it is dropped before the success screen leads
        // back to a screen that may read it.
        if (environment.clearCardsCache) {
            environment.clearCardsCache();
        }
        if (environment.analytics) {
            environment.analytics->CardAdded();
        }
        ShowSuccess();
    } else if (status == QLatin1String(FORM_COMPLETE_FAIL_STATUS)) {
        Hide();
        if (environment.analytics) {
            environment.analytics->AddCardFailed(message.toString());
        }
        ShowFailure();
    } else if (status == QLatin1String(FORM_COMPLETE_CANCEL_STATUS)) {
        Hide();
        GoToBookmark();
    } else {
        Debug::LogErrorFormat(QStringLiteral("AddCardPresenter OnReceivedMessage: Unkown status: {0}"), {status});
        ShowFailure();
    }
}

bool AddCardPresenter::WebView_OnShouldClose(web::WebView& webView) {
    (void)webView;
    if (const auto navigation = ViewManager::Instance()) {
        navigation->Back(false, false);
    }
    // The view is told not to close: leaving the screen is up to the navigation, and the same web
    // view serves the next visit.
    return false;
}

// May run twice in a row: a "fail" message calls it directly and again through ShowFailScreen, and
// the second call finds nothing left to reset.
void AddCardPresenter::Hide() {
    _timeoutStream.Set({});
    _formRequest.Set({});
    if (_webView) {
        _webView->Hide();
    }
    _webViewLoaded = false;
    _currentFormURL.reset();
}

rx::Observable<TransitionArgs> AddCardPresenter::TransitionOut() {
    Hide();
    return Presenter::TransitionOut();
}

bool AddCardPresenter::OverrideBack(bool force) {
    (void)force;
    return false;
}

void AddCardPresenter::OnPaused(bool paused) {
    if (!_webView) {
        return;
    }
    if (paused) {
        _webView->Hide();
    } else if (_currentFormURL && _webViewLoaded) {
        // Only a form that had loaded comes back; under a result screen the page stays hidden.
        _webView->Show();
    }
}

void AddCardPresenter::OnResized() {
    if (_webView && _webViewObject) {
        _webView->UpdateFrame();
    }
}

void AddCardPresenter::ShowLoading() {
    _loadingIndicatorContainer->SetActive(true);
    _loadingRoot->SetActive(true);
    _errorRoot->SetActive(false);
    // ShowLoading runs again for each retry. Keeping a live subscription means that one click
    // starts one Init, not several.
    if (_retry.IsDisposed()) {
        _retry = _retryButton->Clicked().Subscribe([this](const rx::Unit&) { Init(); });
    }
    scene::Scene* scene = GetScene();
    if (!scene) {
        return;
    }
    const double start = std::chrono::duration<double>(scene->GetClock().Elapsed()).count();
    _spin.Set(scene->Frames().EveryFrame([this, scene, start](const scene::FrameInfo&) {
        const double elapsed = std::chrono::duration<double>(scene->GetClock().Elapsed()).count() - start;
        // The angle follows from the elapsed time, so uneven frames do not change the speed. After
        // 0.3 of 1.2 seconds it is -90 degrees; after 1.5 seconds fmod leaves 0.3 again and the
        // angle is the same.
        _spinner->SetLocalRotation(-360.0 * std::fmod(elapsed, kTurnSeconds) / kTurnSeconds);
    }));
}

void AddCardPresenter::ShowLoadingError() {
    _spin.Set({});
    _loadingIndicatorContainer->SetActive(true);
    _loadingRoot->SetActive(false);
    _errorRoot->SetActive(true);
}

// Only the container is switched off; the loading and error roots keep their state until
// ShowLoading or ShowLoadingError sets them again.
void AddCardPresenter::HideLoadingView() {
    _spin.Set({});
    _loadingIndicatorContainer->SetActive(false);
}

void AddCardPresenter::GoToBookmark() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->GoToBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, navigation->HomePresenterType(), false);
    }
}

// Unlike ShowFailScreen this does not hide the page itself, so the caller has to run Hide first,
// as OnReceivedMessage does.
void AddCardPresenter::ShowSuccess() {
    const auto navigation = ViewManager::Instance();
    auto* screen = navigation ? navigation->GetPresenter<SuccessPresenter>() : nullptr;
    if (!screen) {
        GoToBookmark();
        return;
    }
    screen->SetAnalyticsName(QStringLiteral("Add Card Success"));
    screen->SetTitleTextKey(_successPresenterTitleTextKey);
    screen->SetDescriptionTextKey(_successPresenterDescriptionTextKey);
    screen->Callback = [this] { GoToBookmark(); };
    navigation->AddTopPresenter(screen, false);
}

void AddCardPresenter::ShowFailure() {
    ShowFailScreen(QStringLiteral("Add Card Fail"), _failPresenterDescriptionTextKey);
}

void AddCardPresenter::ShowTimeout() {
    ShowFailScreen(QStringLiteral("Add Card Timeout"), _timeoutPresenterDescriptionTextKey);
}

void AddCardPresenter::ShowFailScreen(const QString& analyticsName, const QString& descriptionKey) {
    // The page goes before any result screen comes over it.
    Hide();
    const auto navigation = ViewManager::Instance();
    auto* screen = navigation ? navigation->GetPresenter<FailPresenter>() : nullptr;
    // With no screen to show, the visit still ends at the bookmark instead of stopping on a hidden
    // page.
    if (!screen) {
        GoToBookmark();
        return;
    }
    screen->SetAnalyticsName(analyticsName);
    screen->SetTitleTextKey(_failPresenterTitleTextKey);
    screen->SetDescriptionTextKey(descriptionKey);
    screen->ShouldShowCloseButton = true;
    screen->Callback = [this] { GoToBookmark(); };
    navigation->AddTopPresenter(screen, false);
}

}  // namespace varnholm
