#pragma once

#include "platform/rx/Disposable.h"
#include "platform/web/WebView.h"
#include "platform/widgets/Button.h"
#include "ui/forms/FormPageView.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace varnholm {

/// A page of a view-based form that offers to add a payment card: Yes shows the gateway's hosted
/// card form in a web page of its own, No moves on to the next page. It never stops the form.
class AddCardFormPageView : public FormPageView {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* addCardYesButton MEMBER _addCardYesButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* addCardNoButton MEMBER _addCardNoButton REQUIRED)
    /// Shown while the card form loads; may be null.
    Q_PROPERTY(varnholm::scene::SceneObject* loadingIndicator MEMBER _loadingIndicator)

public:
    ~AddCardFormPageView() override;

    /// Shows the page and wires its two buttons, once.
    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    /// Always valid: a card is a choice, not a requirement.
    bool Validate(bool showErrors) override;

    /// Asks the backend for the card form's address and shows the form when someone is logged in.
    void ShowAddCardForm();

    bool AddCard() const { return _addCard; }
    web::WebView* GetWebView() const { return _webView.get(); }

protected:
    void OnDestroying() override;

private:
    void ShowForm(const std::optional<QUrl>& form);
    void OnPageFinished(const web::PageFinished& page);

    widgets::Button* _addCardYesButton = nullptr;
    widgets::Button* _addCardNoButton = nullptr;
    scene::SceneObject* _loadingIndicator = nullptr;
    bool _addCard = false;
    bool _wired = false;
    std::unique_ptr<web::WebView> _webView;
    rx::CompositeDisposable _buttons;
    rx::SerialDisposable _formRequest;
    rx::CompositeDisposable _webViewEvents;
};

}  // namespace varnholm
