#pragma once

#include "parking/common/ParkingSelection.h"
#include "parking/common/TitledPage.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "services/models/CheckoutModels.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"
#include "ui/controls/SideContentButtonVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

class ParkingOrder;

/// The second page of the parking reservation: the chosen hall and period, the traveller's
/// contact details, an optional licence plate and airline member number, and marketing consent.
class ParkingContactDetailsPageViewModel : public ICustomControlViewModel, public TitledPage {
public:
    explicit ParkingContactDetailsPageViewModel(ParkingSelection selectedParkingInfo);

    const ParkingSelection SelectedParkingInfo;
    const std::shared_ptr<InputFieldControlViewModel> EmailField;
    const std::shared_ptr<InputFieldControlViewModel> PhoneField;
    const std::shared_ptr<InputFieldControlViewModel> LicensePlateField;
    const std::shared_ptr<InputFieldControlViewModel> MemberNumberField;
    const std::shared_ptr<CheckboxControlViewModel> MarketingCheckbox;
    const std::shared_ptr<StackLayoutViewModel> Content;
    const std::shared_ptr<ButtonControlViewModel> NextButton;
    const std::shared_ptr<ShoppingLeftRightFooterVM> ShoppingLeftRightFooter =
        std::make_shared<ShoppingLeftRightFooterVM>(false, true);
    const std::shared_ptr<SideContentButtonVM> Footer;

    QString Email() const { return EmailField->Text.Value(); }
    QString PhoneNumber() const { return PhoneField->Text.Value(); }
    QString LicenseNumber() const { return LicensePlateField->Text.Value(); }
    bool MarketingPermission() const { return MarketingCheckbox->IsChecked.Value(); }
    /// None while the member number is invalid or blank.
    std::shared_ptr<MembershipInformation> GetVidevodIvovMembershipInformation() const;
    std::shared_ptr<MembershipInformation> VidevodIvovMembershipInformation() const {
        return GetVidevodIvovMembershipInformation();
    }

    void ShowLicensePlateText();
    void ShowVidevodIvovText();
    /// Explains an invalid member number; ends at once.
    rx::Observable<rx::Unit> DisabledFooterButtonClicked();

    /// The cart item this page describes.
    std::shared_ptr<ParkingOrder> ConvertToParkingOrder() const;

private:
    bool constructed_ = false;
    bool profileLoadedBefore_ = false;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
