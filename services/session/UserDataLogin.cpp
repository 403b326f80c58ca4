// The login half of UserData: remembered login, login, logout, the shared token refresh and the profile.
#include "services/session/ErrorText.h"
#include "services/session/UserData.h"

#include "platform/rx/Do.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Retry.h"
#include "platform/rx/Throw.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/push/PushNotificationManager.h"
#include "services/storage/DataStoreManagerJson.h"
#include "shell/util/Debug.h"

namespace varnholm {

using namespace std::chrono_literals;

// An exception pointer shows its type only when rethrown, hence the throw and catch. A null error
// must not be rethrown, so it is tested first and gives false.
bool IsSessionEnded(const rx::Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const SessionEndedError&) {
        return true;
    } catch (...) {
    }
    return false;
}

/// The refresh in flight: started by its first caller, shared by every caller until it ends.
struct UserData::Refresh {
    explicit Refresh(rx::Observable<std::shared_ptr<LoginRefreshResponse>> attempts) : request(std::move(attempts)) {}
    // The backend call together with its retries; it is subscribed to once, by the first caller.
    rx::Observable<std::shared_ptr<LoginRefreshResponse>> request;
    // Passes the one result on to every attached caller.
    rx::Subject<AccessDataPtr> outcome;
    // Kept so that EndSession can stop the request itself.
    rx::Disposable run;
    // Separates the caller that must start the request from those that only attach.
    bool started = false;
};

void UserData::RestoreRememberedLogin(std::shared_ptr<varnholm::UserAccessData> legacyLogin) {
    // The profile from the file is shown at once, before it is known whether a login can be
    // restored; the paths below that find no login take it away again.
    userProfileData_.SetValue(record_.userProfile.Value);
    const auto dropProfile = [this] {
        // Nobody is logged in: a profile left in the file belongs to nobody.
        if (userProfileData_.Value()) {
            userProfileData_.SetValue(nullptr);
            Save();
        }
    };
    if (legacyLogin && record_.rememberUserAccessData) {
        // An old file kept the login in the clear: it moves to protected storage, the file loses it.
        userAccessData_.SetValue(legacyLogin);
        deps_.secureStore.Write(RememberedLoginKey, json::ToJson(*legacyLogin));
        Save();
        return;
    }
    if (!record_.rememberUserAccessData) {
        dropProfile();
        return;
    }
    // Must be set before the read: were the callback to run at once, setting it afterwards would
    // leave it true and later GetUserAccessData calls waiting.
    restoring_ = true;
    deps_.secureStore.Read(RememberedLoginKey, [weak = weak_from_this(), session = session_,
                                                dropProfile](std::optional<QByteArray> stored) {
        // The lock also keeps the object alive for dropProfile, which holds a bare pointer to it.
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // Cleared before the login is set, since setting it starts the profile fetch, whose
        // GetUserAccessData call can then answer without waiting.
        self->restoring_ = false;
        if (self->session_ == session) {  // nobody logged in or out meanwhile
            std::shared_ptr<varnholm::UserAccessData> restored;
            if (stored) {
                // A stored record that cannot be parsed becomes null and is handled like a missing
                // one: nobody is logged in.
                restored = json::TryFromJson<std::shared_ptr<varnholm::UserAccessData>>(*stored).value_or(nullptr);
            }
            if (restored) {
                self->userAccessData_.SetValue(restored);
            } else {
                dropProfile();
            }
        }
        // Sent whatever the read gave, even when a newer session made it irrelevant; callers
        // waiting in GetUserAccessData have no other wake-up.
        self->restored_.OnNext(rx::Unit{});
    });
}

void UserData::SetAccessData(AccessDataPtr value, bool rememberMe) {
    // Recorded before the value is set, because observers run during SetValue and a Save made by
    // one of them should already hold the new choice.
    record_.rememberUserAccessData = rememberMe;
    userAccessData_.SetValue(value);
    if (rememberMe && value) {
        // The user file gets only the expiry time; the tokens themselves go to protected storage.
        record_.persistentTokenExpiresTime = value->_expireDateTime;
        deps_.secureStore.Write(RememberedLoginKey, json::ToJson(*value));
    } else {
        // When the login is not to be remembered, an earlier stored one is removed as well, or it
        // could come back at the next start.
        record_.persistentTokenExpiresTime = MinDateTime();
        deps_.secureStore.Remove(RememberedLoginKey);
    }
    Save();
}

void UserData::Login(AccessDataPtr value, bool rememberMe) {
    deps_.analytics.LogIn();
    // The old session has to end first. SetAccessData notifies the observer that starts the
    // profile fetch, and a fetch begun under the old session number would have its result dropped.
    EndSession();
    SetAccessData(std::move(value), rememberMe);
    UpdateUserProfile();
}

void UserData::Logout() {
    // Logout also runs with nobody logged in, for instance when a refresh finds no access data;
    // only a real logout is counted.
    if (userAccessData_.Value()) {
        deps_.analytics.LogOut();
    }
    // Raising the session number also makes a remembered login that is still being read count as
    // outdated, so it cannot log the user in again after this.
    EndSession();
    userAccessData_.SetValue(nullptr);
    userProfileData_.SetValue(nullptr);
    if (deps_.clearAccountRepositories) {
        deps_.clearAccountRepositories();
    }
    record_.rememberUserAccessData = false;
    record_.persistentTokenExpiresTime = MinDateTime();
    deps_.secureStore.Remove(RememberedLoginKey);
    Save();
}

void UserData::EndSession() {
    ++session_;
    profileFetches_.Clear();
    // A refresh asked for the session that ends stores nothing; its callers learn that it failed.
    if (const auto refresh = std::exchange(_loginRefreshObservable, nullptr)) {
        // The refresh has already been detached and is stopped before its callers hear the error,
        // so a caller that reacts by asking again does not join the ended one.
        refresh->run.Dispose();
        refresh->outcome.OnError(std::make_exception_ptr(SessionEndedError()));
    }
}

rx::Observable<UserData::AccessDataPtr> UserData::GetUserAccessData() {
    // The answer is worked out anew for each subscriber: the current tokens if still valid,
    // otherwise a refresh, and in both cases only after a pending restore has finished.
    return rx::Observable<AccessDataPtr>::Create([weak = weak_from_this()](rx::Emitter<AccessDataPtr> out) {
        const auto resolve = [weak, out]() -> rx::Disposable {
            const auto self = weak.lock();
            if (!self) {
                // With the session object gone, the stream completes without a value instead of
                // failing.
                out.OnCompleted();
                return {};
            }
            const AccessDataPtr current = self->userAccessData_.Value();
            if (current && current->AccessTokenIsValid(self->ServerNow())) {
                out.OnNext(current);
                out.OnCompleted();
                return {};
            }
            return self->RefreshUserAccessData().Subscribe([out](const AccessDataPtr& data) { out.OnNext(data); },
                                                           [out](rx::Error error) { out.OnError(error); },
                                                           [out] { out.OnCompleted(); });
        };
        const auto self = weak.lock();
        if (!self || !self->restoring_) {
            return resolve();
        }
        // The remembered login is still on its way from protected storage: answer once it is known.
        auto waiting = std::make_shared<rx::SerialDisposable>();
        // The serial disposable first holds the wait and then the subscription that resolve()
        // returns, so disposing the returned handle cancels whichever stage is running. It is
        // shared because the callback outlives this call.
        waiting->Set(self->restored_.Subscribe([waiting, resolve](const rx::Unit&) { waiting->Set(resolve()); }));
        return rx::Disposable([waiting] { waiting->Dispose(); });
    });
}

rx::Observable<UserData::AccessDataPtr> UserData::RefreshUserAccessData() {
    const AccessDataPtr current = userAccessData_.Value();
    // Without a refresh token the expired login can never become valid again, so it is ended here
    // rather than failing on each call.
    if (!current || current->refreshToken.isEmpty()) {
        Logout();
        return rx::Throw<AccessDataPtr>(std::runtime_error("Cannot refresh login because refresh token is missing"));
    }
    if (_loginRefreshObservable) {
        Debug::LogWarning(
            QStringLiteral("UserData RefreshUserAccessData: Refresh already in progress, returning existing stream"));
    } else {
        LoginRefreshRequest request;
        request.ClientId = record_.clientId;
        request.AppVersion = deps_.appVersion;
        request.RefreshToken = current->refreshToken;
        PushNotificationManager* push = deps_.push ? deps_.push() : nullptr;
        request.MobileDevice.DevicePushToken = push ? push->Status().Token : QString();
        request.MobileDevice.UniqueDeviceToken = record_.uniqueDeviceToken;
        request.MobileDevice.Username = UserEmail().value_or(QString());
        request.MobileDevice.DevicePlatform = deps_.platform;

        // Storing the refresh sends nothing yet; the first subscriber below starts it. The error
        // logging comes before the retry and so covers each attempt, while the handlers further
        // down see only the final failure.
        _loginRefreshObservable = std::make_shared<Refresh>(
            deps_.backend.LoginRefresh(request) | rx::DoOnError([weak = weak_from_this()](rx::Error error) {
                if (const auto self = weak.lock()) {
                    Debug::LogErrorFormat(
                        QStringLiteral("UserData RefreshUserAccessData: TrevalisAPI request failed with error: {0}, "
                                       "retrying"),
                        {self->Masked(ErrorText(error))});
                }
            }) |
            rx::RetryWithDelay(deps_.clock, 1s, 3));
    }

    return rx::Observable<AccessDataPtr>::Create([weak = weak_from_this(),
                                                  refresh = _loginRefreshObservable](rx::Emitter<AccessDataPtr> out) {
        // The caller attaches before the request starts; otherwise a reply delivered during the
        // subscription would be missed by the caller that began it.
        rx::Disposable attached =
            refresh->outcome.Subscribe([out](const AccessDataPtr& data) { out.OnNext(data); },
                                       [out](rx::Error error) { out.OnError(error); }, [out] { out.OnCompleted(); });
        if (refresh->started) {
            return attached;
        }
        // Set before subscribing, so that a caller arriving while the request is being started
        // attaches to it and does not start a second one.
        refresh->started = true;
        // The handlers act only while this refresh is still the current one. EndSession takes it
        // out of the member, so a late reply for an ended session neither stores tokens nor logs
        // anyone out.
        const auto ours = [weak, refresh]() -> std::shared_ptr<UserData> {
            const auto self = weak.lock();
            return self && self->_loginRefreshObservable == refresh ? self : nullptr;
        };
        // The refresh's own handlers run first, then its callers hear the outcome.
        refresh->run = refresh->request.Subscribe(
            [ours, refresh](const std::shared_ptr<LoginRefreshResponse>& reply) {
                const auto self = ours();
                if (!self) {
                    return;
                }
                if (!reply) {
                    // The member is cleared before Logout, because EndSession would otherwise find
                    // the refresh and send its callers SessionEndedError in place of the actual
                    // cause.
                    self->_loginRefreshObservable.reset();
                    self->Logout();
                    refresh->outcome.OnError(std::make_exception_ptr(std::runtime_error("Empty refresh reply")));
                    return;
                }
                // The lifetime counts from the arrival of the reply on the server clock: 3600
                // seconds received at 12:00:00 expire at 13:00:00.
                auto data = std::make_shared<varnholm::UserAccessData>(*reply, self->ServerNow());
                // The tokens are stored before the callers hear of them, and the user's choice to
                // be remembered is carried over. The session number stays the same, so work
                // running for this login goes on.
                self->SetAccessData(data, self->record_.rememberUserAccessData);
                refresh->outcome.OnNext(data);
            },
            [ours, refresh](rx::Error error) {
                if (const auto self = ours()) {
                    Debug::LogErrorFormat(
                        QStringLiteral(
                            "UserData RefreshUserAccessData: TrevalisAPI request failed with error: {0} - logging out"),
                        {self->Masked(ErrorText(error))});
                    // As with an empty reply, clearing comes first so that callers receive the
                    // request's own error.
                    self->_loginRefreshObservable.reset();
                    self->Logout();
                    refresh->outcome.OnError(error);
                }
            },
            [ours, refresh] {
                if (const auto self = ours()) {
                    Debug::LogWarning(QStringLiteral("UserData RefreshUserAccessData completed"));
                    // Cleared on completion, so the next expiry starts a new refresh instead of
                    // attaching to one that has ended.
                    self->_loginRefreshObservable.reset();
                    refresh->outcome.OnCompleted();
                }
            });
        // Disposing this handle detaches one caller only; the request keeps running for the others
        // and for the stored login.
        return attached;
    });
}

void UserData::UpdateUserProfile() {
    if (!userAccessData_.Value()) {
        return;
    }
    const std::uint64_t session = session_;
    const auto weak = weak_from_this();
    // Gives the object only while the session that asked is still running; every handler below
    // goes through it, so an outdated account is neither shown nor a reason to log out.
    const auto current = [weak, session]() -> std::shared_ptr<UserData> {
        const auto self = weak.lock();
        return self && self->session_ == session ? self : nullptr;
    };
    UserDataBackend& backend = deps_.backend;
    Clock& clock = deps_.clock;
    // The retry covers only the account request and reuses the token already obtained; it does not
    // ask for a new one between attempts.
    const auto fetch = [&backend, &clock, current](const AccessDataPtr& access) {
        return backend.GetUserAccount(access ? access->accessToken : QString()) | rx::DoOnError([current](rx::Error e) {
                   if (const auto self = current()) {
                       Debug::LogErrorFormat(QStringLiteral("UserData UpdateUserProfile: GetUserAccount request failed "
                                                            "with an error: {0} - retrying"),
                                             {self->Masked(ErrorText(e))});
                   }
               }) |
               rx::RetryWithDelay(clock, 1s, 3);
    };
    // The token comes through GetUserAccessData, as every authenticated call's does: a remembered login
    // that ran out while the app was closed is renewed first instead of going out to be refused.
    const auto request = GetUserAccessData() | rx::FlatMap(fetch);
    // The error handler also receives a failed token refresh. That refresh has already logged out
    // and raised the session number, so the handler finds no current session and does nothing
    // more.
    profileFetches_.Run<std::shared_ptr<UserAccount>>(
        request,
        [current](const std::shared_ptr<UserAccount>& account) {
            const auto self = current();
            if (!self) {
                return;
            }
            if (!account) {
                Debug::LogError(QStringLiteral(
                    "UserData UpdateUserProfile: Trevalis GetUserAccount response was null - logging out"));
                // A reply without an account ends the login in the same way as a request that
                // failed for good.
                self->Logout();
                return;
            }
            self->userProfileData_.SetValue(std::make_shared<varnholm::UserProfileData>(*account));
        },
        [current](rx::Error error) {
            // A second fetch of the same session that fails finds its session already ended: one logout.
            if (const auto self = current()) {
                Debug::LogErrorFormat(
                    QStringLiteral(
                        "UserData UpdateUserProfile: GetUserAccount request failed with an error: {0} - logging out"),
                    {self->Masked(ErrorText(error))});
                self->Logout();
            }
        });
}

}  // namespace varnholm
