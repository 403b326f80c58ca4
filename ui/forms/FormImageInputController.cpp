#include "ui/forms/FormImageInputController.h"

#include "services/session/UserData.h"
#include "shell/util/ManagerRegistry.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Texture.h"

namespace varnholm {

QString FormImageInputController::Initials(const QString& firstNames, const QString& lastName) {
    return QStringLiteral("%1%2").arg(firstNames.left(1), lastName.left(1));
}

void FormImageInputController::SetContent(const QVariant& value) {
    Show(value.typeId() == QMetaType::QImage ? value.value<QImage>() : QImage());
    Validate();
}

void FormImageInputController::Show(const QImage& image) {
    if (image.isNull()) {
        picture_->SetSprite(std::nullopt);
    } else {
        picture_->SetTexture(scene::Texture(image));
    }
    picture_->Object()->SetActive(!image.isNull());
    image_.SetValue(image);
}

void FormImageInputController::Reset() {
    Show(QImage());
    ManagerRegistry* registry = ManagerRegistry::Current();
    const auto user = registry ? registry->Find<UserData>() : nullptr;
    if (const auto profile = user ? user->UserProfileData().Value() : nullptr) {
        placeholderText_->SetText(Initials(profile->FirstNames, profile->LastName));
    }
    ClearErrorView();
}

}  // namespace varnholm
