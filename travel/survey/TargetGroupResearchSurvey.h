#pragma once

#include "platform/rx/Disposable.h"
#include "platform/time/Clock.h"
#include "ui/popups/SplashPopupVM.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm {

class ITravelPreferences;

/// Invites the traveller to a research survey on the home screen: at once when they come back to
/// it after a qualifying action (a flight search, following a flight, a receipt), or else some
/// seconds after they reach it. Yes and Not really end the invitations for good; Later pauses them.
/// The app owns the one instance; it does nothing until armed.
class TargetGroupResearchSurvey {
public:
    struct Environment {
        Clock& clock;
        ITravelPreferences& preferences;
        /// Shows the invitation; the popup host answers when it has closed.
        std::function<void(std::shared_ptr<SplashPopupVM>)> showPopup;
        /// The translation of a key in the loaded language.
        std::function<QString(const QString&)> translate;
        std::function<void(const QUrl&)> openExternal;
    };

    explicit TargetGroupResearchSurvey(Environment environment) : environment_(std::move(environment)) {}

    /// Arms the survey: listens to the event bus for as long as this object lives.
    void Initialize(int minutesBeforeNextRun, int secondsBeforeGeneralTrigger);
    /// Opens the invitation; nothing while one is already open.
    void Show();
    void DontShowItAgain();

    bool Trigger() const { return _trigger; }
    bool IsOpen() const { return open_ != nullptr; }

private:
    bool MayShow() const;
    std::shared_ptr<SplashPopupVM> BuildPopup();
    void Close();

    Environment environment_;
    std::chrono::minutes _doNotShowInterval{0};
    std::chrono::seconds generalDelay_{0};
    bool _trigger = false;
    std::shared_ptr<SplashPopupVM> open_;
    rx::CompositeDisposable subscriptions_;
    rx::CompositeDisposable delayed_;
    rx::Disposable openClosed_;
};

}  // namespace varnholm
