#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/screens/IPresenter.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

class ButtonControlViewModel;
class LabelControlViewModel;

/// What one web notice says and which of the website settings' pages its button opens.
struct WebNotice {
    QString titleKey;
    QString descriptionKey;
    QString buttonKey;
    QString AppWebsiteSettings::*finnishPage = nullptr;
    QString AppWebsiteSettings::*englishPage = nullptr;
};

/// A notice that a service has moved to the operator's web site: a text and a button that opens
/// the service's page in the browser, signed in when the traveller is logged in.
class WebNoticeVM : public ICustomControlViewModel {
public:
    /// What the notice needs of the app; each call happens on the main thread.
    struct Environment {
        /// The website-settings repository's read: a cached value inside `Subscribe`, else after the fetch.
        std::function<rx::Observable<std::shared_ptr<AppWebsiteSettings>>()> websiteSettings;
        /// The language code of the loaded texts ("fi", "en").
        std::function<QString()> languageCode;
        /// Opens an address in the browser, adding a one-time sign-in token under the parameter.
        std::function<void(const QString& url, const QString& tokenParameter)> openUrlAsSignedIn;
    };

    WebNoticeVM(WebNotice notice, Environment environment);

    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> Content;

    /// Opens the page of the loaded language; before the settings have arrived it asks for them
    /// again and opens the page once they do.
    void EndOfLifeButtonClicked();

    const std::optional<AppWebsiteSettings>& Settings() const { return settings_; }

private:
    void FollowSettings();
    void OpenPage() const;

    WebNotice notice_;
    Environment environment_;
    std::optional<AppWebsiteSettings> settings_;
    bool openWhenSettingsArrive_ = false;
    rx::SerialDisposable settingsSubscription_;
    std::shared_ptr<LabelControlViewModel> description_;
    std::shared_ptr<ButtonControlViewModel> button_;
};

}  // namespace varnholm
