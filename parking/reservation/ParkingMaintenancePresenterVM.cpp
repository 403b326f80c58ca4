/*
 * Builds the whole maintenance notice in its constructor: a picture, and one column with header,
 * body, phone header and phone link. The column is published through Content once it is complete,
 * so a subscriber does not see it half filled. A press on the link goes through PhoneNumberClicked
 * to the environment's address opener.
 */
#include "parking/reservation/ParkingMaintenancePresenterVM.h"

#include "parking/common/ParkingEnvironment.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TextValues.h"

namespace varnholm {
namespace {

// Shared style for the three text labels; both alignments are centred here, so callers choose only
// key, size, line spacing and font.
std::shared_ptr<LabelControlViewModel> Label(const QString& key, float size, float lineSpacing, const QString& font) {
    LabelStyle style;
    style.TextKey = key;
    style.FontSize = size;
    style.LineSpacing = lineSpacing;
    style.FontFamilyPath = font;
    style.TextAlignment = TextAlignmentOptions::Midline;
    style.HorizontalAlignment = HorizontalAlignment::Center;
    return std::make_shared<LabelControlViewModel>(style);
}

}  // namespace

ParkingMaintenancePresenterVM::ParkingMaintenancePresenterVM()
    : Image(std::make_shared<ImageControlViewModel>(QStringLiteral("Images/Icons/parking-maintenance"),
                                                    ImageType::Simple)) {
    Image->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    Image->PreserveAspectRatio.SetValue(true);
    Image->PreferredWidth.SetValue(211);
    Image->PreferredHeight.SetValue(164);

    auto phoneHeader = Label(QStringLiteral("ParkingMaintenance.PhoneHeader"), 16, 22, Fonts::Medium);
    phoneHeader->FontStyles().SetValue(FontStyles::Bold | FontStyles::UpperCase);
    phoneHeader->ColorName.SetValue(ColorName::QuendraDB50);

    LinkButtonStyle linkStyle;
    // The number on screen is localised text, while the number dialled comes from the environment,
    // so a change of number has to be made in both places.
    linkStyle.TextKey = QStringLiteral("ParkingMaintenance.PhoneNumber");
    linkStyle.FontSize = 16;
    linkStyle.FontFamilyPath = Fonts::Medium;
    linkStyle.FontStyles = FontStyles::Bold;
    linkStyle.TextAlignment = TextAlignmentOptions::Midline;
    auto phone = std::make_shared<ButtonControlViewModel>(linkStyle);
    phone->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    phone->OnClickAction = [this] { PhoneNumberClicked(); };

    // One column: nested stacks do not measure wrapped text, so the groups are kept by their spacing.
    // Wrapped text keeps the room of its lines: the column measures a label by its box.
    auto header = Label(QStringLiteral("ParkingMaintenance.Header"), 18, 24, Fonts::Medium);
    header->SizeDelta.SetValue(QSizeF(311, 30));
    auto body = Label(QStringLiteral("ParkingMaintenance.Body"), 16, 20, Fonts::Regular);
    // With 20 as the line height, 48 leaves room for two lines (40) but not for three (60), so a
    // longer translation needs a taller box.
    body->SizeDelta.SetValue(QSizeF(311, 48));
    phoneHeader->SizeDelta.SetValue(QSizeF(311, 40));
    auto content = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{header, body, phoneHeader, phone});
    content->Padding.SetValue(RectOffset{32, 32, 0, 0});
    content->Spacing.SetValue(11);
    content->ForceControlChildHeight.SetValue(true);
    Content.SetValue(content);
}

void ParkingMaintenancePresenterVM::PhoneNumberClicked() {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // Without an opener or a number the press does nothing, which avoids opening a bare "tel:"
    // address.
    if (environment.openAddress && !environment.parkingPhoneNumber.isEmpty()) {
        environment.openAddress(QStringLiteral("tel:") + environment.parkingPhoneNumber);
    }
}

}  // namespace varnholm
