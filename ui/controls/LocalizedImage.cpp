/*
 * Picks a texture by language and puts it on the target graphic. Setting a new key and starting
 * the component both lead to UpdateImage, which tries the localized path, then the default
 * texture, and records the language only when one of them loaded.
 */
#include "ui/controls/LocalizedImage.h"

#include "ui/controls/ControlTexts.h"

#include "shell/util/Debug.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"

namespace varnholm {

void LocalizedImage::SetLocalizedKey(const QString& key) {
    if (key == _localizedKey) {
        return;
    }
    _localizedKey = key;
    // Forgetting the language defeats the early return in UpdateImage, which compares languages
    // only and would otherwise keep the old key's picture.
    _currentLanguageCode.clear();
    UpdateImage();
}

void LocalizedImage::UpdateImage() {
    const QString language = ControlTexts::Package().LoadedLanguageCode();
    if (!_currentLanguageCode.isEmpty() && language == _currentLanguageCode) {
        return;
    }
    // Nothing is recorded here, so a key set before the scene exists is tried again from
    // OnStarted.
    if (!GetScene() || !_targetGraphic) {
        return;
    }
    scene::Resources& resources = GetScene()->GetResources();
    std::optional<scene::Texture> texture;
    if (!_localizedKey.isEmpty()) {
        // With language "de", the key "shopping/steps/{0}/lounge" loads
        // "shopping/steps/de/lounge".
        texture = resources.LoadTexture(text::Format(_localizedKey, language));
    }
    if (!texture && !_defaultTexture.isEmpty()) {
        texture = resources.LoadTexture(_defaultTexture);
    }
    if (!texture) {
        // The language stays unrecorded, so that the next call tries again.
        Debug::LogWarningFormat(QStringLiteral("LocalizedImage UpdateImage: Could not find any texture with key: {0}"),
                                {_localizedKey});
        return;
    }
    // The default texture counts as success too, so the localized one is not tried again until the
    // key or the language changes.
    _currentLanguageCode = language;
    _targetGraphic->SetTexture(*texture);
}

}  // namespace varnholm
