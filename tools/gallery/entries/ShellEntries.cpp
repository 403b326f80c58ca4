#include "account/common/AccountContext.h"
#include "account/login/ResetPasswordPresenterVM.h"
#include "app/device/TutorialCarouselController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/chrome/SearchBar.h"
#include "shell/chrome/SideMenu.h"
#include "shell/chrome/TitleBar.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ApplicationManager.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "travel/home/TravelPresenter.h"

#include <QJsonObject>

namespace varnholm::gallery {
namespace {

/// What lies under the title bar in its entry. The presets without a background of their own sit
/// over a light form, as they do in the app; the hidden bar keeps the empty title that its screens give it.
enum class Backdrop { Home, LightForm, LightFormUntitled };

/// The title bar as a pushed screen with these options would have it.
std::function<void(App&)> TitleBarWith(std::function<std::shared_ptr<TitleBarOptions>()> makeOptions,
                                       Backdrop backdrop = Backdrop::Home) {
    return [makeOptions = std::move(makeOptions), backdrop](App& app) {
        if (backdrop == Backdrop::Home) {
            app.Navigation().AddContentPresenter<TravelPresenter>(true);
        } else {
            app.Navigation().AddContentPresenter(std::make_shared<ResetPasswordPresenterVM>(RunningAccountContext()));
        }
        std::shared_ptr<TitleBarOptions> options = makeOptions();
        if (options->TitleKey.isEmpty() && backdrop != Backdrop::LightFormUntitled) {
            options->TitleKey = QStringLiteral("Flights.Title");
        }
        app.Shell().titleBar->UpdateState(options, false);
    };
}

void ShowUpdateDialog(App& app, bool forced) {
    app.Application().ShowApplicationUpdateDialog(
        app.Localization().Text(QStringLiteral("ApplicationManager.UpdateRequiredDialog.Title")),
        app.Localization().Text(QStringLiteral("ApplicationManager.UpdateRequiredDialog.Text")),
        QStringLiteral("https://store.example/varnholm"), forced);
}

/// The first-run tutorial over the screens, remembering its completion in memory only.
void ShowTutorial(App& app) {
    scene::SceneObject* view =
        app.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/TutorialCarousel"), app.Shell().overlayHost);
    auto* tutorial = view ? view->GetComponent<TutorialCarouselController>() : nullptr;
    if (!tutorial) {
        return;
    }
    auto data = std::make_shared<QJsonObject>();
    tutorial->Init({.get = [data](const QString& key) -> std::optional<QJsonValue> {
                        return data->contains(key) ? std::optional(data->value(key)) : std::nullopt;
                    },
                    .set = [data](const QString& key, const QJsonValue& value) { data->insert(key, value); }});
}

}  // namespace

void AddShellEntries(std::vector<Entry>& entries) {
    entries.push_back({"FirstRunSignupLoginPresenter",
                       [](App& app) { app.Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(true); }});
    // The menu slides in over home, as a traveller opens it.
    entries.push_back({"SideMenu", [](App& app) {
                           app.Navigation().AddContentPresenter<TravelPresenter>(true);
                           app.Shell().sideMenu->Show();
                       }});
    entries.push_back(
        {"ConnectionErrorView", [](App& app) { app.Shell().connectionErrorView->OpenErrorScreen([] {}, false); }});
    entries.push_back({"ViewManager.NoConnectionWarning", [](App& app) {
                           app.Overlay().ShowMessage(
                               app.Localization().Text(QStringLiteral("ViewManager.NoConnectionWarning")));
                       }});
    entries.push_back({"UpdateDialog.Optional", [](App& app) { ShowUpdateDialog(app, false); }});
    entries.push_back({"UpdateDialog.Forced", [](App& app) { ShowUpdateDialog(app, true); }});
    entries.push_back({"TutorialCarouselController", ShowTutorial});

    entries.push_back({"TitleBar.Back", TitleBarWith([] { return std::make_shared<TitleBarOptions>(); })});
    entries.push_back({"TitleBar.Buttons", TitleBarWith([] {
                           auto options = std::make_shared<TitleBarOptions>();
                           options->ShowCart = true;
                           options->InfoButtonAction = [] {};
                           options->ShowBottomBorder = true;
                           return options;
                       })});
    entries.push_back({"TitleBar.Close", TitleBarWith([] {
                           auto options = std::make_shared<TitleBarOptions>();
                           options->HideNavigationButton = true;
                           options->CloseButtonAction = [] {};
                           options->ShowNews = true;
                           return options;
                       })});
    entries.push_back(
        {"TitleBar.FormTitleBar", TitleBarWith([] { return std::make_shared<FormTitleBar>(); }, Backdrop::LightForm)});
    entries.push_back(
        {"TitleBar.WhiteTitleBarStyle", TitleBarWith([] { return std::make_shared<WhiteTitleBarStyle>(); })});
    entries.push_back({"TitleBar.HiddenTitleBarWithDarkStatusBar",
                       TitleBarWith([] { return std::make_shared<HiddenTitleBarWithDarkStatusBar>(); },
                                    Backdrop::LightFormUntitled)});
    entries.push_back({"SearchBar", [](App& app) {
                           app.Navigation().AddContentPresenter<TravelPresenter>(true);
                           auto options = std::make_shared<TitleBarOptions>();
                           options->TitleKey = QStringLiteral("Flights.Title");
                           options->SearchBarOptions = SearchBarOptions{.showSearch = true, .placeholderTextKey = {}};
                           app.Shell().titleBar->UpdateState(options, false);
                           app.Shell().titleBar->SearchBar()->Toggle();
                       }});
}

}  // namespace varnholm::gallery
