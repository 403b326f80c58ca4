/*
 * Holds one minimum-version record and shows the update dialog when the app is below it. Start
 * checks the stored record first and then requests the backend's, which replaces the held one, is
 * stored and is checked in turn. A failed request schedules the next one, and a successful one
 * ends the chain. Both checks share the _isShowingUpdateDialog flag, so at most one dialog is open
 * at a time.
 */
#include "shell/navigation/ApplicationManager.h"

#include "platform/net/WebAddress.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/AppVersion.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {
namespace {

constexpr std::chrono::seconds kRetryInterval{30};

}  // namespace

ApplicationManager::ApplicationManager(Clock& clock, QString applicationVersion,
                                       std::shared_ptr<OverlayManager> overlay, Environment environment)
    : clock_(clock),
      applicationVersion_(std::move(applicationVersion)),
      overlay_(overlay),
      environment_(std::move(environment)) {}

ApplicationManager::~ApplicationManager() {
    *alive_ = false;
}

std::shared_ptr<ApplicationManager> ApplicationManager::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<ApplicationManager>() : nullptr;
}

void ApplicationManager::Start() {
    // Without a stored record the check below does nothing, and the first decision waits for the
    // backend's answer.
    _appUpdate = environment_.loadStored ? environment_.loadStored() : nullptr;
    ValidateApplicationVersion();
    UpdateMinimumSupportedAppVersion();
}

void ApplicationManager::UpdateMinimumSupportedAppVersion() {
    if (!environment_.fetchMinimumVersion) {
        return;
    }
    // Shared by an error and by an empty reply, so both lead to another request after 30 s, while
    // the record already held stays in force. The handlers keep their own copies because they run
    // after this function has returned.
    const auto failed = [this](const QString& message) {
        Debug::LogErrorFormat(QStringLiteral("ApplicationVersionManager UpdateMinimumSupportedAppVersion: error: {0}"),
                              {message});
        retry_ = clock_.Schedule(kRetryInterval, [this] { UpdateMinimumSupportedAppVersion(); });
    };
    fetch_ = environment_.fetchMinimumVersion(ApplicationPlatform())
                 .Subscribe(
                     [this, failed](const std::shared_ptr<AppUpdate>& answer) {
                         if (!answer) {
                             failed(QStringLiteral("the reply held no version"));
                             return;
                         }
                         // The held record must be replaced before the check, which reads
                         // _appUpdate rather than the answer.
                         _appUpdate = answer;
                         if (environment_.store) {
                             environment_.store(*answer);
                         }
                         ValidateApplicationVersion();
                     },
                     [failed](rx::Error error) { failed(ErrorText(error)); });
}

void ApplicationManager::ValidateApplicationVersion() {
    if (!_appUpdate) {
        return;
    }
    const std::optional<bool> below = IsBelowMinimumVersion(applicationVersion_, _appUpdate->Version);
    // A version that cannot be parsed gives no decision: it is logged and no dialog appears, so a
    // malformed record cannot lock anyone out.
    if (!below) {
        Debug::LogErrorFormat(
            QStringLiteral("ApplicationManager ValidateApplicationVersion: Cannot compare {0} with {1}"),
            {applicationVersion_, _appUpdate->Version});
        return;
    }
    if (*below) {
        ShowApplicationUpdateDialog(_appUpdate->UpdateTitle, _appUpdate->UpdateDescription, _appUpdate->UpdateUrl,
                                    _appUpdate->IsForced);
    }
}

void ApplicationManager::ShowApplicationUpdateDialog(const QString& title, const QString& description,
                                                     const QString& url, bool isForced) {
    const auto overlay = overlay_.lock();
    // A request made while a dialog is open is dropped, not queued; the handler that runs when the
    // dialog closes makes up for a dropped forced one.
    if (_isShowingUpdateDialog || !overlay || !environment_.makeUpdateDialog) {
        return;
    }
    UpdateDialogContent content{title, description, isForced, {}};
    // An empty description replaces the title as well, so the two texts come from the same source.
    // Without a text lookup the keys themselves are shown.
    if (description.isEmpty()) {
        const auto text = [this](const char* key) {
            return environment_.text ? environment_.text(QString::fromLatin1(key)) : QString::fromLatin1(key);
        };
        content.title = text("ApplicationManager.UpdateRequiredDialog.Title");
        content.message = text("ApplicationManager.UpdateRequiredDialog.Text");
    }
    // Captures copies instead of this, so the button does not depend on the manager still
    // existing.
    content.onConfirm = [openUrl = environment_.openUrl, url] {
        // The store's address comes with the version record: a broken one opens nothing.
        const auto store = net::WebAddress(url);
        if (!store) {
            Debug::LogError(QStringLiteral("ApplicationManager: the update record holds no web address to open"));
            return;
        }
        if (openUrl) {
            openUrl(*store);
        }
    };
    // Set before Show, because a result that arrived at once would clear the flag first and a
    // later assignment would then block every further dialog.
    _isShowingUpdateDialog = true;
    const auto dialog = environment_.makeUpdateDialog(content);
    // The dialog may close after this object is gone. The weak pointer expires together with
    // alive_, and the check comes before any member is touched.
    overlay->Show<PopupResult>(dialog)->Then([this, alive = std::weak_ptr(alive_), isForced] {
        if (alive.expired()) {
            return;
        }
        // Must be cleared before the check below, or the guard in ShowApplicationUpdateDialog
        // would drop the forced dialog. The captured isForced belongs to the dialog just closed,
        // while _appUpdate is the newest record.
        _isShowingUpdateDialog = false;
        // An optional dialog may have been open when a forced record arrived: that one must show now.
        if (!isForced && _appUpdate && _appUpdate->IsForced) {
            ValidateApplicationVersion();
        }
    });
}

void ApplicationManager::Quit() {
    Debug::LogError(QStringLiteral("Quitting the application"));
    if (environment_.moveTaskToBack) {
        environment_.moveTaskToBack();
    }
}

}  // namespace varnholm
