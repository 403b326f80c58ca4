#pragma once

#include "services/backend/AccountModels.h"

#include <QImage>
#include <QString>

#include <optional>

namespace varnholm {

/// The signed-in user's profile, with the profile picture kept as a file in the picture cache folder.
class UserProfileData : public UserAccount {
public:
    UserProfileData() = default;
    explicit UserProfileData(const UserAccount& account) : UserAccount(account) {}

    /// Where the picture is kept: `pictureFolder` followed by "/profileImage".
    static QString ProfileImagePath(const QString& pictureFolder);
    /// "FirstNames LastName".
    QString NameString() const;

    /// The picture, read once from the file; a null image when there is none.
    QImage ProfileImage(const QString& pictureFolder) const;
    /// Stores the picture as JPEG; a null image deletes the file.
    void SetProfileImage(const QString& pictureFolder, const QImage& image);

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        UserAccount::Fields(v, self);
    }

private:
    mutable std::optional<QImage> profileImage_;
};

}  // namespace varnholm
