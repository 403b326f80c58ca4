/*
 * Keeps the device's token registered with the backend and turns push events into banners, clicks
 * and topic calls. A token from the push service goes through SendRegistrationId to
 * SendTrevalisPushRegistration, whose reply stores the endpoint and raises isRegistered_. Topic
 * calls run Init first and wait for that flag, so they may be made before registration has
 * succeeded. status_ is the shared state: it is loaded on first use, and Status() has to run
 * before anything dereferences it. Callbacks of requests and push events hold the manager weakly
 * and do nothing once it is gone.
 */
#include "services/push/PushNotificationManager.h"

#include "platform/rx/Defer.h"
#include "platform/rx/Do.h"
#include "platform/rx/Filter.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Retry.h"
#include "platform/rx/Take.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/session/ErrorText.h"
#include "services/session/UserData.h"
#include "shell/util/Debug.h"

namespace varnholm {

using namespace std::chrono_literals;

PushNotificationManager::PushNotificationManager(Dependencies dependencies) : deps_(std::move(dependencies)) {}

PushNotificationManager::~PushNotificationManager() = default;

const NotificationServiceStatus& PushNotificationManager::Status() {
    if (!status_) {
        status_ = NotificationServiceStatus::Load(deps_.store);
    }
    return *status_;
}

void PushNotificationManager::Init() {
    if (_initialized) {
        return;
    }
    // Set before the work below, so a call to Init made from within it returns at once.
    _initialized = true;
    Status();
    // A saved endpoint counts as registered right away, so topic calls need not wait for the push
    // service to report a token.
    isRegistered_.SetValue(!status_->TrevalisEndpointArn.isEmpty());
    // A token without an endpoint is what an earlier run leaves behind when it ended before the
    // backend replied; registration resumes from the saved token.
    if (status_->TrevalisEndpointArn.isEmpty() && !status_->Token.isEmpty()) {
        SendTrevalisPushRegistration(status_->Token, deps_.platform);
    }
    // The app shows received notifications itself; the service's ids start at 0 and stay there.
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    deps_.pushService.Tokens().Subscribe(pushEvents_, [weak](const device::PushToken& token) {
        if (const auto self = weak.lock()) {
            self->SendRegistrationId(token.provider, token.token);
        }
    });
    deps_.pushService.Tapped().Subscribe(pushEvents_, [weak](const device::PushNotification& notification) {
        if (const auto self = weak.lock()) {
            self->HandleNotificationClick(notification);
        }
    });
    deps_.pushService.Received().Subscribe(pushEvents_,
                                           [weak](const std::vector<device::PushNotification>& notifications) {
                                               if (const auto self = weak.lock()) {
                                                   self->HandleNotificationsReceived(notifications);
                                               }
                                           });
    // Started after the three subscriptions, so events delivered during the start already have
    // their handlers.
    deps_.pushService.Start();
    if (!isRegistered_.Value()) {
        // This only logs; the registration repeats go on regardless. The flag is read again when
        // the minute is over, so a registration that succeeded after 40 seconds logs nothing.
        registrationWarning_.Set(deps_.clock.Schedule(1min, [this] {
            if (!isRegistered_.Value()) {
                Debug::Log(
                    QStringLiteral("PushNotificationManager Init: Registration did not succeed within 1 minute"));
            }
        }));
    }
}

void PushNotificationManager::SendRegistrationId(const QString&, const QString& token) {
    if (token.isEmpty()) {
        return;
    }
    // The same token with a known endpoint needs no request, while a changed token or a missing
    // endpoint does. Status() on the left also loads status_ before the right side reads it.
    if (Status().TrevalisEndpointArn.isEmpty() || status_->Token != token) {
        SendTrevalisPushRegistration(token, deps_.platform);
    }
}

void PushNotificationManager::SendTrevalisPushRegistration(const QString& token, PushNotificationPlatform platform) {
    Status();
    // Compared before the next line overwrites the old token; afterwards the two would always be
    // equal.
    const bool newToken = status_->Token != token;
    status_->Token = token;
    NotificationServiceStatus saved = *status_;
    if (newToken) {
        // The endpoint on file belongs to the old token: the file holds none until the new one arrives.
        saved.TrevalisEndpointArn.clear();
    }
    // Saved before the request goes out: if the app ends before the reply, the next Init finds the
    // token without an endpoint and registers it again.
    saved.Save(deps_.store);

    PushRegistrationRequest request;
    request.PushToken = token;
    request.Platform = platform;
    request.UserId = UserId();
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    // Each failure is logged and then retried after RegistrationRetry, since DoOnError sits before
    // the retry and sees every failed attempt.
    const auto attempts = deps_.backend.RegisterForPushNotifications(request) | rx::DoOnError([](rx::Error) {
                              Debug::LogError(
                                  QStringLiteral("PushNotificationManager SendTrevalisPushRegistration: Registration "
                                                 "failed, trying again in 30 seconds"));
                          }) |
                          rx::RetryWithDelay(deps_.clock, RegistrationRetry);
    // A newer registration ends the repeats of this one.
    registration_.Set(attempts.Subscribe(
        [weak, token](const std::shared_ptr<PushRegistrationResponse>& reply) {
            const auto self = weak.lock();
            // A reply counts only if it carries an endpoint and its token is still the current
            // one. With token A replaced by B, a late reply for A is dropped rather than stored
            // beside B.
            if (!self || !reply || reply->EndpointArn.trimmed().isEmpty() || self->status_->Token != token) {
                return;
            }
            self->status_->TrevalisEndpointArn = reply->EndpointArn;
            self->status_->Save(self->deps_.store);
            // The flag may already be true when a new token replaces an old one; forcing the
            // notification tells observers about the new endpoint too. The endpoint is stored
            // first because waiting topic requests read it as soon as the flag is raised.
            self->isRegistered_.SetValueAndForceNotify(true);
        },
        [](rx::Error) {}));
}

template <class T>
rx::Observable<T> PushNotificationManager::OnceRegistered(std::function<rx::Observable<T>()> request) {
    // Take(1) ends the wait at the first true, so a later forced notification does not send the
    // request again. The request is built only then, not when the topic call was made.
    return isRegistered_.AsObservable() | rx::Filter([](bool registered) { return registered; }) | rx::Take(1) |
           rx::FlatMap([request](bool) { return request(); });
}

rx::Observable<QString> PushNotificationManager::SubscribeAsObservable(const QString& topicName) {
    Init();
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    const std::function<rx::Observable<QString>()> request = [weak, topicName]() -> rx::Observable<QString> {
        const auto self = weak.lock();
        if (!self) {
            return rx::Observable<QString>::Create([](rx::Emitter<QString> out) {
                out.OnCompleted();
                return rx::Disposable();
            });
        }
        PushSubscriptionRequest body;
        // Endpoint, user id and login state are read when the request is sent: a topic asked for
        // before registration goes out with the endpoint that arrived since, and a login in
        // between selects the authenticated call.
        body.EndpointArn = self->status_->TrevalisEndpointArn;
        body.TopicId = topicName;
        body.UserId = self->UserId();
        return self->LoggedIn() ? self->deps_.backend.SubscribeToPushNotification(body)
                                : self->deps_.backend.SubscribeToPushNotificationAnonymous(body);
    };
    if (!isRegistered_.Value()) {
        Debug::Log(QStringLiteral("PushNotificationManager SubscribeAsObservable: IsRegistered value was false, "
                                  "postponing subscription to topic: %1")
                       .arg(topicName));
    }
    const auto sent = OnceRegistered(request);
    // This subscription sends the request even if the caller ignores the returned observable, and
    // the set holds it until it ends.
    requests_.Run<QString>(
        sent,
        [](const QString& subscription) {
            if (subscription.trimmed().isEmpty()) {
                Debug::LogWarning(QStringLiteral("PushNotificationManager SubscribeAsObservable: No subscription id"));
            }
        },
        [](rx::Error error) {
            Debug::LogErrorFormat(
                QStringLiteral("PushNotificationManager SubscribeAsObservable: Subscription failed: {0}"),
                {ErrorText(error)});
        });
    return sent;
}

rx::Observable<bool> PushNotificationManager::UnsubscribeAsObservable(const QString& topicName) {
    Init();
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    const std::function<rx::Observable<bool>()> request = [weak, topicName]() -> rx::Observable<bool> {
        const auto self = weak.lock();
        if (!self) {
            return rx::Observable<bool>::Create([](rx::Emitter<bool> out) {
                out.OnCompleted();
                return rx::Disposable();
            });
        }
        // Unlike subscribing, this names the topic by user and topic name, without the endpoint.
        PushUnsubscriptionRequest body;
        body.UserId = self->UserId();
        body.TopicName = topicName;
        return self->LoggedIn() ? self->deps_.backend.UnsubscribeFromPushNotification(body)
                                : self->deps_.backend.UnsubscribeFromPushNotificationAnonymous(body);
    };
    if (!isRegistered_.Value()) {
        Debug::Log(
            QStringLiteral("PushNotificationManager UnsubscribeAsObservable: IsRegistered was false, waiting "
                           "for device to register, then unsubscribing"));
    }
    const auto sent = OnceRegistered(request);
    // With no value handler a reply of false goes unlogged here; a caller who needs the result has
    // to read it from the returned observable.
    requests_.Run<bool>(sent, {}, [](rx::Error error) {
        Debug::LogErrorFormat(
            QStringLiteral("PushNotificationManager UnsubscribeAsObservable: Unsubscription failed: {0}"),
            {ErrorText(error)});
    });
    return sent;
}

void PushNotificationManager::HandleNotificationsReceived(const std::vector<device::PushNotification>& received) {
    if (received.empty()) {
        return;
    }
    UserData* user = deps_.user ? deps_.user() : nullptr;
    // Without a session there are no flights to update, so the banners appear at once.
    if (!user) {
        ShowNotifications(received);
        return;
    }
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    // Shared by the three handlers below, because an update that delivers a value and then
    // completes would otherwise show every banner twice.
    auto shown = std::make_shared<bool>(false);
    const auto show = [weak, received, shown] {
        const auto self = weak.lock();
        if (self && !*shown) {
            *shown = true;
            self->ShowNotifications(received);
        }
    };
    // The flights are updated first, so a tapped banner leads to current data. A failed or empty
    // update still shows the notifications.
    requests_.Run<rx::Unit>(
        user->UpdateMyFlights(), [show](const rx::Unit&) { show(); }, [show](rx::Error) { show(); }, show);
}

void PushNotificationManager::ShowNotifications(const std::vector<device::PushNotification>& received) {
    if (!deps_.showBanner) {
        return;
    }
    const std::weak_ptr<PushNotificationManager> weak = weak_from_this();
    for (const auto& notification : received) {
        // A notification without a title appears under the app's name; its text is passed on as it
        // is.
        const QString title = notification.title.isEmpty() ? deps_.appName : notification.title;
        deps_.showBanner(title, notification.text, [weak, notification] {
            if (const auto self = weak.lock()) {
                self->HandleNotificationClick(notification);
            }
        });
    }
}

void PushNotificationManager::HandleNotificationClick(const device::PushNotification& notification) {
    // Only the presence of the key matters, not its value. A notification without it is neither
    // counted as a click nor opens the home screen.
    if (!notification.userData.contains(QStringLiteral("tag"))) {
        return;
    }
    deps_.analytics.PushNotificationClicked();
    if (deps_.openHome) {
        deps_.openHome();
    }
}

void PushNotificationManager::PostLocalNotification(const QString& id, const QString& title, const QString& text,
                                                    const QHash<QString, QString>& userData) {
    // The fields are filled by position: title and text come before the id, although the
    // parameters start with the id.
    deps_.pushService.PostLocalNotification({title, text, id, userData, QString(), -1});
}

void PushNotificationManager::ForgetOldSubscription(const QString& topicName) {
    Status();
    // Erasing a topic that is not in the list changes nothing, so repeated calls do no harm.
    status_->Subscriptions.erase(topicName);
}

QString PushNotificationManager::UserId() {
    UserData* user = deps_.user ? deps_.user() : nullptr;
    if (!user) {
        return {};
    }
    const std::optional<QString> email = user->UserEmail();
    // A missing and an empty email are treated alike: both fall back to the device's unique token,
    // written as a UUID without braces. Without a session the id is empty.
    return email && !email->isEmpty() ? *email : user->UniqueDeviceToken().toString(QUuid::WithoutBraces);
}

bool PushNotificationManager::LoggedIn() {
    UserData* user = deps_.user ? deps_.user() : nullptr;
    // No session counts as logged out, which leads topic calls to the anonymous variants.
    return user && user->IsLoggedIn().Value();
}

}  // namespace varnholm
