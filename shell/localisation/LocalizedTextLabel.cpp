/*
 * Brings a changed key, the loaded language becoming ready and each merge of fetched translations
 * together in one recomputation of the text. The subscriptions are made in OnCreated and held in
 * streams_, so they end with the component.
 */
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/rx/Filter.h"
#include "platform/rx/Take.h"
#include "platform/scene/SceneObject.h"
#include "shell/localisation/LocalizationManager.h"

namespace varnholm {

void LocalizedTextLabel::SetLocalizedKey(const QString& key) {
    if (key == _localizedKeyProperty.Value()) {
        return;
    }
    _localizedKey = key;
    _localizedKeyProperty.SetValue(key);
}

void LocalizedTextLabel::OnCreated() {
    if (!_textObject && Object()) {
        _textObject = Object()->GetComponent<widgets::TextElement>();
    }
    _localizedKeyProperty.Subscribe(streams_, [this](const QString&) { UpdateText(); });
    if (const auto manager = LocalizationManager::Instance()) {
        (manager->LanguageInitialized().AsObservable() | rx::Filter([](const bool& ready) { return ready; }) |
         rx::Take(1))
            .Subscribe(streams_, [this](const bool&) { UpdateText(); });
        manager->OnLocalizationDataUpdated(streams_, [this] { UpdateText(); });
    }
}

QString LocalizedTextLabel::UpdateText() {
    const QString key = _localizedKeyProperty.Value();
    QString text;
    if (!key.isEmpty()) {
        const auto manager = LocalizationManager::Instance();
        text = manager ? manager->Text(key) : key;
    }
    // The case rules are those of the system locale, not of the loaded language, and they also
    // apply to a key shown for lack of a text.
    if (_capitalize) {
        text = QLocale::system().toUpper(text);
    }
    if (_textObject && updatingEnabled) {
        _textObject->SetText(text);
    }
    // Published even when the element was left alone, so observers of LocalizedText still get the
    // computed text.
    _localizedText.SetValue(text);
    return text;
}

}  // namespace varnholm
