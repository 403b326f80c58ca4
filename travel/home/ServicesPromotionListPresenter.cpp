/*
 * Builds a view model list holding the single notice tile and hands it to the content host, which
 * displays it. The tile is described only by localisation keys, an image path and a click action.
 */
#include "travel/home/ServicesPromotionListPresenter.h"

#include "travel/common/TravelContext.h"
#include "ui/layout/StackLayoutViewModel.h"

namespace varnholm {

void ServicesPromotionListPresenter::OnCreated() {
    auto list = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{CreateEolTile()});
    list->Spacing.SetValue(32);
    Content->SetViewModel(list);
}

std::shared_ptr<NavigationTileControlVM> ServicesPromotionListPresenter::CreateEolTile() {
    auto tile = std::make_shared<NavigationTileControlVM>();
    tile->TitleKey.SetValue(QStringLiteral("Travel.ShutdownTitle"));
    tile->DescriptionKey.SetValue(QStringLiteral("Travel.ShutdownDescription"));
    tile->ButtonTextKey.SetValue(QStringLiteral("SignUp.OpenWebsite"));
    tile->BackgroundImagePath.SetValue(QStringLiteral("Images/Backgrounds/newsroom-tile-3x"));
    tile->IsVisible.SetValue(true);
    // The context is looked up on each click and not captured, so the page follows the language
    // loaded at that moment, and a click without a running context does nothing.
    tile->OnClickAction = [] {
        const auto context = RunningTravelContext();
        if (!context || !context->openExternal) {
            return;
        }
        const bool finnish = context->texts.LoadedLanguageCode() == QLatin1String("fi");
        context->openExternal(finnish ? context->settings.websiteFinnish : context->settings.websiteEnglish);
    };
    return tile;
}

}  // namespace varnholm
