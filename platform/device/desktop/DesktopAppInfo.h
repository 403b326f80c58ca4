#pragma once

#include "platform/device/AppInfo.h"

namespace varnholm::device {

/// The backend serves this app as its Android client, so the desktop build says it runs there.
class DesktopAppInfo final : public AppInfo {
public:
    DesktopAppInfo();

    QString RunningPlatform() const override { return QStringLiteral("Android"); }
    QString AppVersion() const override { return version_; }

    /// A test of the version gate can pretend to be another version.
    void SetAppVersion(const QString& version) { version_ = version; }

private:
    QString version_;
};

}  // namespace varnholm::device
