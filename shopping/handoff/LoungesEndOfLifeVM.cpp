#include "shopping/handoff/LoungesEndOfLifeVM.h"

#include "shopping/common/ShoppingEnvironment.h"

#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm::shopping {

namespace {

TitleBarOptionsPtr NoticeTitleBar() {
    auto options = std::make_shared<WhiteTitleBarStyle>();
    options->TitleKey = QStringLiteral("ServiceList.Lounges.Title");
    return options;
}

LabelStyle DescriptionStyle() {
    LabelStyle style;
    style.TextKey = QStringLiteral("Lounge.AvailableFromWeb.Description");
    style.HorizontalAlignment = HorizontalAlignment::Center;
    style.ColorName = ColorName::DarkBlueText;
    style.FontSize = 18;
    style.LineSpacing = 26;
    style.TextAlignment = TextAlignmentOptions::Midline;
    return style;
}

}  // namespace

LoungesEndOfLifeVM::LoungesEndOfLifeVM(Environment environment)
    : TitleBarOptions(NoticeTitleBar()), environment_(std::move(environment)) {
    description_ = std::make_shared<LabelControlViewModel>(DescriptionStyle());
    HollowBlueButtonStyle buttonStyle(QStringLiteral("Lounge.AvailableFromWeb.CallToAction"),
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

void LoungesEndOfLifeVM::FollowSettings() {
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
                OpenLoungePage();
            }
        },
        [this](const rx::Error&) { openWhenSettingsArrive_ = false; }));
}

void LoungesEndOfLifeVM::EndOfLifeButtonClicked() {
    if (!settings_) {
        // The first read failed or is still on its way: ask again and finish the tap when it answers.
        openWhenSettingsArrive_ = true;
        FollowSettings();
        return;
    }
    OpenLoungePage();
}

void LoungesEndOfLifeVM::OpenLoungePage() const {
    if (!environment_.openUrlAsSignedIn || !settings_) {
        return;
    }
    const QString language = environment_.languageCode ? environment_.languageCode() : QString();
    const QString& url = language == QLatin1String("fi") ? settings_->LoungeWebUrlFi : settings_->LoungeWebUrlEn;
    environment_.openUrlAsSignedIn(url, settings_->TokenParameter);
}

void OpenLoungeNotice() {
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return;
    }
    const ShoppingEnvironment& shopping = ShoppingEnvironment::Current();
    LoungesEndOfLifeVM::Environment environment;
    environment.websiteSettings = shopping.websiteSettings;
    environment.languageCode = shopping.languageCode;
    environment.openUrlAsSignedIn = shopping.openUrlAsSignedIn;
    navigation->AddContentPresenter(std::make_shared<LoungesEndOfLifeVM>(std::move(environment)));
}

}  // namespace varnholm::shopping
