#pragma once

#include "parking/addons/AddonPageBase.h"
#include "parking/addons/ParkingAddonButtonVM.h"
#include "platform/rx/Disposable.h"
#include "services/backend/ParkingModels.h"
#include "ui/controls/LabelControlViewModel.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The add-on sheet's first page: the premium-lane, car-wash and coming-soon tiles.
class ParkingAddonSelectionPageVM : public AddonPageBase {
public:
    ParkingAddonSelectionPageVM(std::function<void()> onGoToPremiumLaneClick, std::function<void()> onGoToCarWashClick);

    const std::shared_ptr<LabelControlViewModel> OptionsHeaderVM;
    const std::shared_ptr<ParkingAddonButtonVM> PremiumLaneVM;
    const std::shared_ptr<ParkingAddonButtonVM> CarWashVM;
    const std::shared_ptr<ParkingAddonButtonVM> ComingSoonVM;

    /// The sheet opens checkout from this page instead: never yields.
    rx::Observable<rx::Unit> FooterButtonClicked() override;
    rx::Observable<rx::Unit> DisabledFooterButtonClicked() override;

private:
    void OnHalls(const std::vector<std::shared_ptr<ParkingHall>>& halls);

    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
