/*
 * Builds a notice's title bar, text and button, then follows the website settings that supply the
 * address the button opens. A tap with settings at hand opens the page directly. A tap without
 * them sets a flag and subscribes again, and the settings callback uses up that flag by opening
 * the page. An error clears the flag, so a later answer does not open a page by itself.
 */
#include "ui/notices/WebNoticeVM.h"

#include "platform/net/WebAddress.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/util/Debug.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

TitleBarOptionsPtr NoticeTitleBar(const QString& titleKey) {
    auto options = std::make_shared<WhiteTitleBarStyle>();
    options->TitleKey = titleKey;
    return options;
}

LabelStyle DescriptionStyle(const QString& key) {
    LabelStyle style;
    style.TextKey = key;
    style.HorizontalAlignment = HorizontalAlignment::Center;
    style.ColorName = ColorName::DarkBlueText;
    style.FontSize = 18;
    style.LineSpacing = 26;
    style.TextAlignment = TextAlignmentOptions::Midline;
    return style;
}

}  // namespace

// TitleBarOptions is declared before notice_, so it reads the title key before the parameter is
// moved from.
WebNoticeVM::WebNoticeVM(WebNotice notice, Environment environment)
    : TitleBarOptions(NoticeTitleBar(notice.titleKey)),
      notice_(std::move(notice)),
      environment_(std::move(environment)) {
    description_ = std::make_shared<LabelControlViewModel>(DescriptionStyle(notice_.descriptionKey));
    HollowBlueButtonStyle buttonStyle(notice_.buttonKey, [this] { EndOfLifeButtonClicked(); });
    buttonStyle.Margins = Margins{0, 20, 0, 20};
    button_ = std::make_shared<ButtonControlViewModel>(buttonStyle);

    auto content = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{description_, button_});
    content->Spacing.SetValue(39);
    content->Padding.SetValue(RectOffset{32, 32, 32, 32});
    content->ForceControlChildHeight.SetValue(true);
    Content.SetValue(content);
    FollowSettings();
}

void WebNoticeVM::FollowSettings() {
    if (!environment_.websiteSettings) {
        return;
    }
    // Setting the serial disposable drops the subscription it held, so asking again does not leave
    // two listeners.
    settingsSubscription_.Set(environment_.websiteSettings().Subscribe(
        [this](const std::shared_ptr<AppWebsiteSettings>& settings) {
            // An empty answer changes nothing: settings already stored stay, and a waiting tap
            // goes on waiting.
            if (!settings) {
                return;
            }
            settings_ = *settings;
            if (openWhenSettingsArrive_) {
                // Cleared before opening, so that later settings updates do not open the page a
                // second time.
                openWhenSettingsArrive_ = false;
                OpenPage();
            }
        },
        [this](const rx::Error&) { openWhenSettingsArrive_ = false; }));
}

void WebNoticeVM::EndOfLifeButtonClicked() {
    if (!settings_) {
        // The first read failed or is still on its way: ask again and finish the tap when it answers.
        openWhenSettingsArrive_ = true;
        // The flag must be set before this call, because a cached value arrives inside Subscribe
        // and the page then opens before this returns.
        FollowSettings();
        return;
    }
    OpenPage();
}

void WebNoticeVM::OpenPage() const {
    if (!environment_.openUrlAsSignedIn || !settings_ || !notice_.finnishPage || !notice_.englishPage) {
        return;
    }
    const QString language = environment_.languageCode ? environment_.languageCode() : QString();
    // Every language other than "fi" gets the English page, as does an environment without a
    // language callback.
    const auto page = language == QLatin1String("fi") ? notice_.finnishPage : notice_.englishPage;
    // The address comes from the backend: a broken one is as good as no settings, and the button
    // stays as it is, as after a failed fetch.
    const auto address = net::WebAddress((*settings_).*page);
    if (!address) {
        Debug::LogError(QStringLiteral("WebNoticeVM: the website settings hold no web address for this page"));
        return;
    }
    environment_.openUrlAsSignedIn(address->toString(), settings_->TokenParameter);
}

}  // namespace varnholm
