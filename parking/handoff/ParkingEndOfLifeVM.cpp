#include "parking/handoff/ParkingEndOfLifeVM.h"

#include "shell/chrome/TitleBarOptions.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

TitleBarOptionsPtr NoticeTitleBar() {
    auto options = std::make_shared<WhiteTitleBarStyle>();
    options->TitleKey = QStringLiteral("Parking.Title");
    return options;
}

LabelStyle DescriptionStyle() {
    LabelStyle style;
    style.TextKey = QStringLiteral("Parking.AvailableFromWeb.Description");
    style.HorizontalAlignment = HorizontalAlignment::Center;
    style.ColorName = ColorName::DarkBlueText;
    style.FontSize = 18;
    style.LineSpacing = 26;
    style.TextAlignment = TextAlignmentOptions::Midline;
    return style;
}

}  // namespace

ParkingEndOfLifeVM::ParkingEndOfLifeVM(Environment environment)
    : TitleBarOptions(NoticeTitleBar()), environment_(std::move(environment)) {
    description_ = std::make_shared<LabelControlViewModel>(DescriptionStyle());
    HollowBlueButtonStyle buttonStyle(QStringLiteral("Parking.AvailableFromWeb.CallToAction"),
                                      [this] { EndOfLifeButtonClicked(); });
    buttonStyle.Margins = Margins{0, 20, 0, 20};
    button_ = std::make_shared<ButtonControlViewModel>(buttonStyle);

    auto content = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{description_, button_});
    content->Spacing.SetValue(39);
    content->Padding.SetValue(RectOffset{32, 32, 32, 32});
    content->ForceControlChildHeight.SetValue(true);
    Content.SetValue(content);
    FollowSettings();
}

void ParkingEndOfLifeVM::FollowSettings() {
    if (!environment_.websiteSettings) {
        return;
    }
    settingsSubscription_.Set(environment_.websiteSettings().Subscribe(
        [this](const std::shared_ptr<AppWebsiteSettings>& settings) {
            if (!settings) {
                return;
            }
            settings_ = *settings;
            if (openWhenSettingsArrive_) {
                openWhenSettingsArrive_ = false;
                OpenParkingPage();
            }
        },
        [this](const rx::Error&) { openWhenSettingsArrive_ = false; }));
}

void ParkingEndOfLifeVM::EndOfLifeButtonClicked() {
    if (!settings_) {
        // The first read failed or is still on its way: ask again and finish the tap when it answers.
        openWhenSettingsArrive_ = true;
        FollowSettings();
        return;
    }
    OpenParkingPage();
}

void ParkingEndOfLifeVM::OpenParkingPage() const {
    if (!environment_.openUrlAsSignedIn || !settings_) {
        return;
    }
    const QString language = environment_.languageCode ? environment_.languageCode() : QString();
    const QString& url = language == QLatin1String("fi") ? settings_->ParkingWebUrlFi : settings_->ParkingWebUrlEn;
    environment_.openUrlAsSignedIn(url, settings_->TokenParameter);
}

}  // namespace varnholm
