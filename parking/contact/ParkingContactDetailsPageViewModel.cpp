/*
 * Builds the contact form for one parking selection and turns the result into a ParkingOrder. The
 * constructor creates the fields, ties Next to the validity of the member number and then prefills
 * from the traveller's profile. Two flags, constructed_ and profileLoadedBefore_, tell a profile
 * delivered during the subscription from a later one: the first locks e-mail and phone, the second
 * only fills them while they are editable. The membership is not part of ConvertToParkingOrder and
 * is read through its own method.
 */
#include "parking/contact/ParkingContactDetailsPageViewModel.h"

#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingPopups.h"
#include "parking/common/ParkingTexts.h"
#include "parking/contact/VidevodIvovMemberId.h"
#include "platform/rx/Return.h"
#include "services/models/ParkingOrder.h"
#include "services/session/UserProfileData.h"
#include "ui/controls/CardVM.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/forms/Validation.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {
namespace {

// Whether a validator was passed decides the constructor; of the four fields made here, only the
// member number has one.
std::shared_ptr<InputFieldControlViewModel> MakeField(const QString& labelKey, const QString& icon,
                                                      InputFieldControlViewModel::Validator validator = {}) {
    auto field = validator ? std::make_shared<InputFieldControlViewModel>(labelKey, std::move(validator), false, false)
                           : std::make_shared<InputFieldControlViewModel>(labelKey, false, false);
    field->Icon.SetValue(icon);
    return field;
}

std::shared_ptr<IconButtonControlViewModel> OptionalInfoButton(std::function<void()> onClick) {
    IconButtonStyle style;
    style.TextKey = QStringLiteral("Parking.Contact.Optional");
    style.FontSize = 12;
    style.IconPath = QStringLiteral("Images/Icons/icon_info@2x");
    style.IconWidth = 16;
    style.IconHeight = 16;
    style.IconPosition = IconPosition::Right;
    auto button = std::make_shared<IconButtonControlViewModel>(style);
    button->BackgroundColor.SetValue(ColorName::BrightBlue);
    button->ForegroundColor.SetValue(ColorName::Slate);
    button->OnClickAction = std::move(onClick);
    return button;
}

}  // namespace

ParkingContactDetailsPageViewModel::ParkingContactDetailsPageViewModel(ParkingSelection selectedParkingInfo)
    : TitledPage(QStringLiteral("ContactUs.ContactDetailsTitle"), QStringLiteral("Parking2")),
      SelectedParkingInfo(std::move(selectedParkingInfo)),
      EmailField(MakeField(QStringLiteral("Parking.Contact.Email"), QStringLiteral("Images/Icons/email"))),
      PhoneField(MakeField(QStringLiteral("Parking.Contact.Phone"), QStringLiteral("Images/Icons/phone"))),
      LicensePlateField(
          MakeField(QStringLiteral("Parking.Contact.EnterRegistrationNumber"), QStringLiteral("Images/Icons/car"))),
      MemberNumberField(MakeField(QStringLiteral("Parking.Contact.VidevodIvov.MemberId"),
                                  QStringLiteral("Images/Icons/member"),
                                  VidevodIvovMemberId::ValidateVidevodIvovMemberId)),
      MarketingCheckbox(std::make_shared<CheckboxControlViewModel>(
          QStringLiteral("Generic.Contact.MarketingPermission"), false, 54, ColorName::TextDark, ColorName::TextDark)),
      Content(std::make_shared<StackLayoutViewModel>(
          std::vector<ViewModelPtr>{EmailField, PhoneField, LicensePlateField, MemberNumberField,
                                    std::make_shared<CardVM>(MarketingCheckbox, false, true)})),
      NextButton(std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Next")))),
      Footer(std::make_shared<SideContentButtonVM>(NextButton, ShoppingLeftRightFooter)) {
    Content->Padding.SetValue(RectOffset{20, 20, 25, 25});
    Content->Spacing.SetValue(32);
    Content->ForceControlChildHeight.SetValue(true);

    LicensePlateField->ContentType.SetValue(InputContentType::Custom);
    // The plate is restricted by an allowed-character pattern and a maximum length. Its validity
    // plays no part in enabling Next.
    LicensePlateField->CharacterValidation.SetValue(CharacterValidation::RegularExpression);
    LicensePlateField->RegEx.SetValue(Validation::LicensePlateAllowedCharacters().pattern());
    LicensePlateField->CharacterLimit.SetValue(Validation::LicensePlateMaxLength);
    // Whole-number entry of at most 12 characters comes on top of the validator given when the
    // field was made.
    MemberNumberField->ContentType.SetValue(InputContentType::IntegerNumber);
    MemberNumberField->CharacterLimit.SetValue(12);

    // Both callbacks capture this directly, so they may run only while the view model exists.
    LicensePlateField->IconButtonVM.SetValue(OptionalInfoButton([this] { ShowLicensePlateText(); }));
    MemberNumberField->IconButtonVM.SetValue(OptionalInfoButton([this] { ShowVidevodIvovText(); }));

    ShoppingLeftRightFooter->PriceText.SetValue(ParkingTexts::Price(SelectedParkingInfo.PriceInCents, false));
    // The member number is optional, yet it alone switches Next: the button follows this field's
    // validity and no other.
    MemberNumberField->IsValid().Subscribe(subscriptions_,
                                           [this](bool valid) { NextButton->IsEnabled.SetValue(valid); });
    // A tap on the disabled button still gets an answer, namely the reason it is disabled; the
    // returned observable is not needed here.
    NextButton->OnDisabledClickAction = [this] { (void)DisabledFooterButtonClicked(); };

    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // Without a profile source there is nothing to prefill, and the lines that set the read-only
    // state are not reached.
    if (!environment.profile) {
        return;
    }
    // A profile loaded before the page fills it for good; one that arrives later fills the
    // editable contact fields only.
    environment.profile().Subscribe(subscriptions_, [this](const std::shared_ptr<UserProfileData>& profile) {
        // Null means that no profile is loaded. It clears nothing already entered and does not
        // count as a profile loaded before the page.
        if (!profile) {
            return;
        }
        // The flag is still false only while Subscribe is running, so this branch sees just a
        // profile that is delivered at once.
        if (!constructed_) {
            profileLoadedBefore_ = true;
            // The plate is taken from an early profile only, and a blank one is skipped. Unlike
            // e-mail and phone, it is not locked here and stays open to correction.
            if (!profile->VehicleLicensePlateNumber.trimmed().isEmpty()) {
                LicensePlateField->Text.SetValue(profile->VehicleLicensePlateNumber);
            }
        } else if (EmailField->IsReadOnly.Value()) {
            // The fields were filled from an early profile and locked, so a later profile must not
            // replace what the traveller sees.
            return;
        }
        EmailField->Text.SetValue(profile->Email);
        PhoneField->Text.SetValue(profile->PhoneNumber);
    });
    // This has to follow Subscribe. Set earlier, it would make a profile delivered at once look
    // like a late one: the plate would not be filled and the contact fields would not be locked.
    constructed_ = true;
    EmailField->IsReadOnly.SetValue(profileLoadedBefore_);
    PhoneField->IsReadOnly.SetValue(profileLoadedBefore_);
}

std::shared_ptr<MembershipInformation> ParkingContactDetailsPageViewModel::GetVidevodIvovMembershipInformation() const {
    const QString text = MemberNumberField->Text.Value();
    // An invalid number and a blank one both give null, which stands for no membership; a text of
    // three spaces counts as blank because it is trimmed first.
    if (!MemberNumberField->IsValid().Value() || text.trimmed().isEmpty()) {
        return nullptr;
    }
    auto information = std::make_shared<MembershipInformation>();
    // The number is stored in its cleaned form. If cleaning yields nothing, the information is
    // still returned, with an empty number.
    information->Number = VidevodIvovMemberId::CleanVidevodIvovMemberId(text).value_or(QString());
    return information;
}

void ParkingContactDetailsPageViewModel::ShowLicensePlateText() {
    ParkingPopups::ShowInfo(ParkingTexts::Text(QStringLiteral("Parking.Contact.LicensePlateInfo.Title")),
                            ParkingTexts::Text(QStringLiteral("Parking.Contact.LicensePlateInfo.Description")));
}

void ParkingContactDetailsPageViewModel::ShowVidevodIvovText() {
    ParkingPopups::ShowInfo(ParkingTexts::Text(QStringLiteral("Parking.Contact.VidevodIvov.Title")),
                            ParkingTexts::Text(QStringLiteral("Parking.Contact.VidevodIvov.Description")));
}

rx::Observable<rx::Unit> ParkingContactDetailsPageViewModel::DisabledFooterButtonClicked() {
    // Validity is tested again at the moment of the tap, and the snackbar appears only for this
    // cause. The returned observable emits one value either way.
    if (!MemberNumberField->IsValid().Value()) {
        ParkingPopups::ShowSnackbar(QStringLiteral("Parking.Contact.VidevodIvov.ValidationError"));
    }
    return rx::Return(rx::Unit{});
}

std::shared_ptr<ParkingOrder> ParkingContactDetailsPageViewModel::ConvertToParkingOrder() const {
    // The icon goes in through the constructor, and the rest is copied field by field. The times
    // stay in UTC as the selection holds them, and the amounts stay in cents.
    auto order = std::make_shared<ParkingOrder>(SelectedParkingInfo.HallIcon);
    order->StartTime = SelectedParkingInfo.StartDate;
    order->EndTime = SelectedParkingInfo.EndDate;
    order->ParkingHall = SelectedParkingInfo.SelectedHallName;
    order->Price = SelectedParkingInfo.PriceInCents;
    order->SetTotalVat(SelectedParkingInfo.TotalVatInCents);
    // The order keeps the campaign as text, so an id of 7 becomes "7"; without a campaign the
    // order's own default is left alone.
    if (SelectedParkingInfo.CampaignId) {
        order->CampaignId = QString::number(*SelectedParkingInfo.CampaignId);
    }
    order->LicensePlate = LicenseNumber();
    order->MarketingPermission = MarketingPermission();
    return order;
}

}  // namespace varnholm
