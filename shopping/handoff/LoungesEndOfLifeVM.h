#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/screens/IPresenter.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {
class ButtonControlViewModel;
class LabelControlViewModel;
}  // namespace varnholm

namespace varnholm::shopping {

/// The lounge notice: lounges are booked on the operator's web site, and its button opens the
/// lounge page in the browser, signed in when the traveller is logged in.
class LoungesEndOfLifeVM : public ICustomControlViewModel {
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

    explicit LoungesEndOfLifeVM(Environment environment);

    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> Content;

    /// Opens the lounge page of the loaded language; before the settings have arrived it asks for
    /// them again and opens the page once they do.
    void EndOfLifeButtonClicked();

    const std::optional<AppWebsiteSettings>& Settings() const { return settings_; }

private:
    void FollowSettings();
    void OpenLoungePage() const;

    Environment environment_;
    std::optional<AppWebsiteSettings> settings_;
    bool openWhenSettingsArrive_ = false;
    rx::SerialDisposable settingsSubscription_;
    std::shared_ptr<LabelControlViewModel> description_;
    std::shared_ptr<ButtonControlViewModel> button_;
};

/// Pushes the lounge notice, fed by the running app's website settings and sign-in hand-off.
void OpenLoungeNotice();

}  // namespace varnholm::shopping
