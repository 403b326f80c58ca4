#pragma once

#include "platform/rx/Observable.h"
#include "platform/time/Clock.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/popups/IPopupViewModel.h"
#include "shell/popups/PopupResult.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace varnholm {

class OverlayManager;

/// What the update dialog shows; the app builds the popup from it.
struct UpdateDialogContent {
    QString title;
    QString message;
    bool isForced = false;
    /// The confirm button: opens the store page and leaves the dialog open.
    std::function<void()> onConfirm;
};

/// The minimum-version gate: the stored minimum applies at once, the backend's is fetched (every
/// 30 s until it answers), stored and applied; an app below it gets the update dialog, without a
/// way out when the update is forced. Also moves the app to the background. Owned by the app object.
class ApplicationManager {
public:
    static constexpr const char* MinimumSupportedVersionFilename = "minimum-supported-version";

    struct Environment {
        /// Reads the stored record; null when missing or unreadable.
        std::function<std::shared_ptr<AppUpdate>()> loadStored;
        /// Writes the record in the background.
        std::function<void(const AppUpdate&)> store;
        /// The backend's minimum version for a platform.
        std::function<rx::Observable<std::shared_ptr<AppUpdate>>(const QString& platform)> fetchMinimumVersion;
        std::function<std::shared_ptr<IResultPopupViewModel<PopupResult>>(const UpdateDialogContent&)> makeUpdateDialog;
        std::function<void(const QUrl&)> openUrl;
        std::function<void()> moveTaskToBack;
        /// The text of a localisation key.
        std::function<QString(const QString& key)> text;
    };

    ApplicationManager(Clock& clock, QString applicationVersion, std::shared_ptr<OverlayManager> overlay,
                       Environment environment);
    ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    static std::shared_ptr<ApplicationManager> Instance();

    QString ApplicationPlatform() const { return QStringLiteral("Android"); }
    QString ApplicationVersion() const { return applicationVersion_; }

    /// Applies the stored record and starts fetching the backend's.
    void Start();
    void ValidateApplicationVersion();
    void UpdateMinimumSupportedAppVersion();
    void ShowApplicationUpdateDialog(const QString& title, const QString& description, const QString& url,
                                     bool isForced);
    /// Moves the app to the background; the process keeps running.
    void Quit();

    bool IsShowingUpdateDialog() const { return _isShowingUpdateDialog; }
    const std::shared_ptr<AppUpdate>& CurrentRecord() const { return _appUpdate; }

private:
    Clock& clock_;
    QString applicationVersion_;
    std::weak_ptr<OverlayManager> overlay_;
    Environment environment_;
    bool _isShowingUpdateDialog = false;
    std::shared_ptr<AppUpdate> _appUpdate;
    rx::Disposable fetch_;
    rx::Disposable retry_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
