#include "shell/chrome/SideMenu.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tools/gallery/GalleryEntries.h"

namespace varnholm::gallery {

void AddShellEntries(std::vector<Entry>& entries) {
    entries.push_back({"FirstRunSignupLoginPresenter",
                       [](App& app) { app.Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(true); }});
    entries.push_back({"SideMenu", [](App& app) {
                           app.Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(true);
                           app.Shell().sideMenu->Show();
                       }});
    entries.push_back(
        {"ConnectionErrorView", [](App& app) { app.Shell().connectionErrorView->OpenErrorScreen([] {}, false); }});
}

}  // namespace varnholm::gallery
