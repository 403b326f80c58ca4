/*
 * Decides when to invite the user to a survey and builds the invitation popup. Initialize listens
 * to app events: certain user actions set _trigger, and reaching the home screen either shows the
 * invitation or leaves it to a delayed general check. Both ways ask the stored preferences and
 * MayShow first and then go through Show, which keeps the open popup in open_. The popup's buttons
 * write the preferences that later checks read.
 */
#include "travel/survey/TargetGroupResearchSurvey.h"

#include "platform/net/WebAddress.h"
#include "platform/rx/Timer.h"
#include "shell/util/EventBroker.h"
#include "travel/common/TravelServices.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/TextValues.h"

#include <QUrl>

#include <typeinfo>

namespace varnholm {
namespace {

// Compares the exact type, so an event class derived from Event does not match. A null event
// matches nothing.
template <class Event>
bool Is(const EventPointer& event) {
    return event && typeid(*event) == typeid(Event);
}

std::shared_ptr<LabelControlViewModel> Label(const QString& key, double size, double lineSpacing, const QString& font) {
    auto label = std::make_shared<LabelControlViewModel>();
    label->TextKey().SetValue(key);
    label->FontSize().SetValue(size);
    label->LineSpacing().SetValue(lineSpacing);
    label->TextAlignment().SetValue(TextAlignmentOptions::Top);
    label->ColorName.SetValue(ColorName::OffWhiteBackground);
    label->FontFamilyPath().SetValue(font);
    return label;
}

std::shared_ptr<ButtonControlViewModel> Button(const QString& key, ColorName text, ColorName background,
                                               ColorName border, std::optional<float> minimumWidth,
                                               std::function<void()> action) {
    // The action is handed over at construction; the values set below affect only the look.
    auto button = std::make_shared<ButtonControlViewModel>(key, std::move(action));
    button->ForegroundColor.SetValue(text);
    button->BackgroundColor.SetValue(background);
    button->BorderColor.SetValue(border);
    // Without a minimum width the button is left to its template, as Not really is.
    button->MinimumWidth.SetValue(minimumWidth);
    button->FontSize().SetValue(12);
    button->FontFamilyPath().SetValue(Fonts::Medium);
    button->Margins().SetValue(QVector4D(36, 12, 36, 12));
    // Centred like the kit's styled buttons: Not really keeps its template's width.
    button->TextAlignment().SetValue(TextAlignmentOptions::Midline);
    return button;
}

}  // namespace

void TargetGroupResearchSurvey::Initialize(int minutesBeforeNextRun, int secondsBeforeGeneralTrigger) {
    _doNotShowInterval = std::chrono::minutes(minutesBeforeNextRun);
    generalDelay_ = std::chrono::seconds(secondsBeforeGeneralTrigger);
    // Drops the handler of an earlier call, so initializing again does not handle each event
    // twice.
    subscriptions_.Clear();
    const auto broker = EventBroker::Instance();
    if (!broker) {
        // Without a broker no event arrives, so the survey is never triggered; the intervals above
        // are stored all the same.
        return;
    }
    subscriptions_.Add(broker->Subscribe([this](const EventPointer& event) {
        if (Is<UserSearchesFlightsEvent>(event) || Is<UserAddsOrRemovesAFlightEvent>(event) ||
            Is<UserOpensAReceiptEvent>(event)) {
            // Only remembered here: the invitation waits until the user is back on the home
            // screen.
            _trigger = true;
            return;
        }
        if (!Is<UserIsOnHomeScreenEvent>(event)) {
            return;
        }
        // If the interval has not passed yet, _trigger stays set and a later visit to the home
        // screen tries again.
        if (_trigger && !environment_.preferences.NeverShowTargetGroupResearchSurvey() && MayShow()) {
            // Cleared before showing, so one action leads to one triggered invitation.
            _trigger = false;
            Show();
        }
        // The general check looks at the conditions when its delay ends, not now.
        rx::Timer(environment_.clock, generalDelay_).Subscribe(delayed_, [this](const std::int64_t&) {
            // An action during the delay takes precedence. With a delay of 10 s, a flight search 4
            // s after reaching the home screen makes this check do nothing, and the next visit to
            // the home screen handles the trigger.
            if (!_trigger && !environment_.preferences.NeverShowTargetGroupResearchSurvey() && MayShow()) {
                Show();
            }
        });
    }));
}

bool TargetGroupResearchSurvey::MayShow() const {
    const std::optional<QDateTime> last = environment_.preferences.LastShowTargetGroupResearchSurvey();
    if (!last) {
        // Without a stored time there is no interval to wait for.
        return true;
    }
    const QDateTime now = environment_.clock.UtcNow();
    // The interval must be exceeded, not just reached: with 10 minutes, 600 s is still too early
    // and 601 s is enough. A stored time ahead of the clock gives a negative number and also
    // counts as too early.
    return last->secsTo(now) > std::chrono::duration_cast<std::chrono::seconds>(_doNotShowInterval).count();
}

void TargetGroupResearchSurvey::DontShowItAgain() {
    environment_.preferences.SetNeverShowTargetGroupResearchSurvey(true);
}

void TargetGroupResearchSurvey::Show() {
    // One invitation at a time: a second trigger while one is open changes nothing.
    if (open_ || !environment_.showPopup) {
        return;
    }
    // Stored before the popup is shown, so that open_ already blocks a second invitation and
    // Closed has something to clear.
    open_ = BuildPopup();
    // However the popup reports its closing, this clears open_ and makes room for a later
    // invitation.
    openClosed_ = open_->Closed().Subscribe([this](const rx::Unit&) {
        openClosed_.Dispose();
        open_.reset();
    });
    environment_.showPopup(open_);
}

void TargetGroupResearchSurvey::Close() {
    // The local copy keeps the popup alive during its own Close, as the Closed handler resets
    // open_.
    if (const std::shared_ptr<SplashPopupVM> popup = open_) {
        popup->Close();
    }
}

// Builds the content from the inside out: the row with Yes and Later first, then the column that
// places it between the message and Not really. The button actions capture this, so the survey
// object must outlive the popup.
std::shared_ptr<SplashPopupVM> TargetGroupResearchSurvey::BuildPopup() {
    // The row sets its buttons' widths (their texts, at least 100), so that it is exactly as wide
    // as the buttons it centres.
    StackLayoutStyle rowStyle;
    rowStyle.Orientation = StackLayoutOrientation::Horizontal;
    rowStyle.Spacing = 24;
    // Goes with the minimum width of 100 given to both buttons of the row.
    rowStyle.ForceControlChildWidth = true;
    rowStyle.ChildAlignment = Anchor::MiddleCenter;
    rowStyle.Children = {
        Button(QStringLiteral("Survey.TargetGroupResearch.Yes"), ColorName::BrightBlue, ColorName::OffWhiteBackground,
               ColorName::OffWhiteBackground, 100.0f,
               [this] {
                   // Stored first, so the answer counts even if no address can be opened
                   // afterwards.
                   DontShowItAgain();
                   // The address is a text, which the backend's translations may replace.
                   const auto survey =
                       environment_.translate
                           ? net::WebAddress(environment_.translate(QStringLiteral("Survey.TargetGroupResearch.Url")))
                           : std::nullopt;
                   // A missing translation function, a text that gives no address or a missing
                   // opener skips the browser, and the popup still closes.
                   if (environment_.openExternal && survey) {
                       environment_.openExternal(*survey);
                   }
                   Close();
               }),
        Button(QStringLiteral("Survey.TargetGroupResearch.Later"), ColorName::OffWhiteBackground, ColorName::BrightBlue,
               ColorName::OffWhiteBackground, 100.0f,
               [this] {
                   // Later is the one answer that stores a time, from which MayShow counts the
                   // interval. The other two set the permanent flag instead.
                   environment_.preferences.SetLastShowTargetGroupResearchSurvey(environment_.clock.UtcNow());
                   Close();
               }),
    };
    StackLayoutStyle style;
    style.Orientation = StackLayoutOrientation::Vertical;
    style.Spacing = 25;
    style.ChildAlignment = Anchor::UpperCenter;
    style.VerticalAlignment = VerticalAlignment::Bottom;
    style.Padding = {24, 24, 32, 16};
    style.ForceControlChildHeight = true;
    style.Children = {
        Label(QStringLiteral("Survey.TargetGroupResearch.Title"), 22, 24, Fonts::Medium),
        Label(QStringLiteral("Survey.TargetGroupResearch.Message"), 16, 20, Fonts::Regular),
        std::make_shared<StackLayoutViewModel>(rowStyle),
        Button(QStringLiteral("Survey.TargetGroupResearch.NotReally"), ColorName::OffWhiteBackground,
               ColorName::BrightBlue, ColorName::BrightBlue, std::nullopt,
               [this] {
                   // Ends the invitations for good, as Yes does, but without opening the survey.
                   DontShowItAgain();
                   Close();
               }),
    };
    auto popup = std::make_shared<SplashPopupVM>(std::make_shared<StackLayoutViewModel>(style));
    popup->BackgroundColorName.SetValue(ColorName::BrightBlue);
    return popup;
}

}  // namespace varnholm
