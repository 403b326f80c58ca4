#include "tests/support/ReadOnlyFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace varnholm::testing {
namespace {

/// Root's powers that reach past file rights.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

/// Lays the overrides down (or takes them up again) in the calling thread's effective powers; they
/// stay permitted, so that they can be taken up again. False when nothing changed.
bool SetOverrides(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    const unsigned before = data[0].effective;
    data[0].effective = on ? before | (data[0].permitted & kOverrides) : before & ~kOverrides;
    return data[0].effective != before && syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path) {
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enter =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QDirIterator inside(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    std::vector<QString> paths;
    while (inside.hasNext()) {
        paths.push_back(inside.next());
    }
    paths.push_back(path);  // the folder itself last, once its insides are done
    for (const QString& each : paths) {
        const QFileInfo info(each);
        rights_.emplace_back(each, info.permissions());
        QFile::setPermissions(each, info.isDir() ? readOnly | enter : readOnly);
    }
    overrideLaidDown_ = geteuid() == 0 && SetOverrides(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (overrideLaidDown_) {
        SetOverrides(true);
    }
    // The folder first, so that its insides can be changed again.
    for (auto right = rights_.rbegin(); right != rights_.rend(); ++right) {
        QFile::setPermissions(right->first, right->second);
    }
}

NoRoomToWrite::NoRoomToWrite() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limitBefore_ = limit.rlim_cur;
    // A write past the limit would otherwise end the process; on a full disk it merely fails.
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
}

NoRoomToWrite::~NoRoomToWrite() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limitBefore_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signalBefore_);
}

}  // namespace varnholm::testing
