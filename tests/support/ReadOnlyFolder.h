#pragma once

#include <QFileDevice>
#include <QString>

#include <utility>
#include <vector>

namespace varnholm::testing {

/// Makes a folder and everything in it read-only while it lives, and gives the rights back after.
/// Running as root, the calling thread also gives up root's power to write past the file rights,
/// and so does every thread started from it meanwhile: the folder is then as read-only for the app
/// as it is for any traveller's account.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::vector<std::pair<QString, QFileDevice::Permissions>> rights_;
    bool overrideLaidDown_ = false;
};

/// Lets no file of this process grow while it lives, as on a full disk: every write fails, while
/// reading and renaming go on as before.
class NoRoomToWrite {
public:
    NoRoomToWrite();
    ~NoRoomToWrite();
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    unsigned long long limitBefore_ = 0;
    void (*signalBefore_)(int) = nullptr;
};

}  // namespace varnholm::testing
