#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Picture.h"

namespace varnholm {

/// A picture that depends on the language, such as a photo with words in it. Its key names the
/// picture with the language code in place of "{0}" ("shopping/steps/{0}/lounge"); a language
/// without that picture shows the default one.
class LocalizedImage : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* targetGraphic MEMBER _targetGraphic REQUIRED)
    Q_PROPERTY(QString localizedKey READ LocalizedKey WRITE SetLocalizedKey)
    Q_PROPERTY(QString defaultTexture MEMBER _defaultTexture)

public:
    QString LocalizedKey() const { return _localizedKey; }
    /// A new key shows its picture at once; the same key again changes nothing.
    void SetLocalizedKey(const QString& key);
    /// Shows the picture for the loaded language unless it already shows.
    void UpdateImage();
    bool TargetIsRawImage() const { return true; }

protected:
    void OnStarted() override { UpdateImage(); }

private:
    widgets::Picture* _targetGraphic = nullptr;
    QString _localizedKey;
    QString _defaultTexture;
    QString _currentLanguageCode;
};

}  // namespace varnholm
