#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"

#include <QPointer>

namespace varnholm {

/// Shows the text of a localisation key on a text element and renews it when the key, the
/// language or the fetched translations change. A key the language lacks shows the key itself.
class LocalizedTextLabel : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString localizedKey READ LocalizedKey WRITE SetLocalizedKey)
    Q_PROPERTY(varnholm::widgets::TextElement* textObject MEMBER _textObject)
    Q_PROPERTY(bool capitalize READ Capitalize WRITE SetCapitalize)

public:
    QString LocalizedKey() const { return _localizedKeyProperty.Value(); }
    /// A new key renews the text; the same key again changes nothing.
    void SetLocalizedKey(const QString& key);
    bool Capitalize() const { return _capitalize; }
    /// Takes effect at the next UpdateText.
    void SetCapitalize(bool capitalize) { _capitalize = capitalize; }
    widgets::TextElement* TextObject() const { return _textObject; }
    const rx::ReactiveProperty<QString>& LocalizedText() const { return _localizedText; }

    /// Computes and shows the text, and returns it.
    QString UpdateText();
    void Refresh() { UpdateText(); }

    /// When false the text is computed but the element left alone, so a caller can write a literal.
    bool updatingEnabled = true;

protected:
    void OnCreated() override;
    void OnDestroying() override { streams_.Dispose(); }

private:
    QString _localizedKey = QStringLiteral("INSERT_KEY_HERE");
    QPointer<widgets::TextElement> _textObject;
    bool _capitalize = false;
    rx::ReactiveProperty<QString> _localizedText;
    rx::ReactiveProperty<QString> _localizedKeyProperty{QStringLiteral("INSERT_KEY_HERE")};
    rx::CompositeDisposable streams_;
};

}  // namespace varnholm
