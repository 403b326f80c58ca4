/*
 * Reads and writes the profile picture through an in-memory copy, so that after the first read or
 * store the file is not consulted again.
 */
#include "services/session/UserProfileData.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace varnholm {

QString UserProfileData::ProfileImagePath(const QString& pictureFolder) {
    return pictureFolder + QStringLiteral("/profileImage");
}

QString UserProfileData::NameString() const {
    return FirstNames + QLatin1Char(' ') + LastName;
}

QImage UserProfileData::ProfileImage(const QString& pictureFolder) const {
    // A null image is remembered too, so a missing file is looked up once.
    if (!profileImage_) {
        const QString path = ProfileImagePath(pictureFolder);
        profileImage_ = QFile::exists(path) ? QImage(path) : QImage();
    }
    return *profileImage_;
}

void UserProfileData::SetProfileImage(const QString& pictureFolder, const QImage& image) {
    const QString path = ProfileImagePath(pictureFolder);
    profileImage_ = image;
    if (image.isNull()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(pictureFolder);
    // QSaveFile replaces the old picture only on commit, so a failed encode leaves it intact.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "JPG")) {
        file.commit();
    }
}

}  // namespace varnholm
