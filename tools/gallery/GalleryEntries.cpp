#include "tools/gallery/GalleryEntries.h"

#include "shell/chrome/SideMenu.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm::gallery {

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"FirstRunSignupLoginPresenter",
         [](App& app) { app.Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(true); }},
        {"SideMenu",
         [](App& app) {
             app.Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(true);
             app.Shell().sideMenu->Show();
         }},
        {"ConnectionErrorView", [](App& app) { app.Shell().connectionErrorView->OpenErrorScreen([] {}, false); }},
    };
    return entries;
}

void RegisterFeatures(App::Options& options) {
    (void)options;  // the feature screens add themselves here as they arrive
}

}  // namespace varnholm::gallery
