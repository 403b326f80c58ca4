#pragma once

#include "platform/rx/Subject.h"
#include "platform/widgets/InputFilter.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/TextElement.h"

#include <QColor>
#include <QMarginsF>
#include <QPointer>

class QQuickItem;

namespace varnholm::widgets {

/// A single-line text field on Qt's own text input: the finger (a tap) focuses it, and typing
/// goes in through the platform's input handling. The content type only hints the keyboard and
/// masks passwords; what may be typed is decided by the character validation and the limit.
class InputField : public Selectable {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(ContentType contentType READ GetContentType WRITE SetContentType NOTIFY changed)
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY changed)
    Q_PROPERTY(QString regex READ Regex WRITE SetRegex NOTIFY changed)
    Q_PROPERTY(bool readOnly READ IsReadOnly WRITE SetReadOnly NOTIFY changed)
    Q_PROPERTY(double fontSize READ FontSize WRITE SetFontSize NOTIFY changed)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor NOTIFY changed)
    Q_PROPERTY(varnholm::widgets::TextElement* placeholder READ Placeholder WRITE SetPlaceholder NOTIFY changed)

public:
    enum ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    Q_ENUM(ContentType)

    QString Text() const { return text_; }
    /// Sets the text as the field would accept it (filtered and cut to the limit).
    void SetText(const QString& text);
    /// What the field shows: the text, or dots for a password.
    QString DisplayText() const;
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    CharacterValidation GetCharacterValidation() const { return filter_->Validation(); }
    void SetCharacterValidation(CharacterValidation validation);
    QString Regex() const { return regex_; }
    void SetRegex(const QString& pattern);
    int CharacterLimit() const { return filter_->CharacterLimit(); }
    void SetCharacterLimit(int limit);
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double pixels);
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color);
    void SetFontFamily(const QString& family);
    /// Space between the rectangle's edges and the typed text.
    void SetTextMargins(const QMarginsF& margins);
    /// Shown while the field is empty.
    TextElement* Placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(TextElement* placeholder);

    bool IsFocused() const;
    /// Focuses the field (and on a phone opens the keyboard).
    void ActivateInputField();
    void DeactivateInputField();

    /// The text after every change the user makes.
    rx::Observable<QString> ValueChanged() const { return valueChanged_.AsObservable(); }
    /// The text when editing ends (focus leaves or Enter).
    rx::Observable<QString> EndEdit() const { return endEdit_.AsObservable(); }
    /// Focus gained (true) or lost (false).
    rx::Observable<bool> FocusChanged() const { return focusChanged_.AsObservable(); }

    void OnSelect() override;
    void OnDeselect() override;

signals:
    void textChanged();
    void changed();

protected:
    bool SelectsOnPress() const override { return !readOnly_; }
    void OnCreated() override;
    void OnResized() override { ApplyGeometry(); }
    void OnHidden() override;

private slots:
    void OnItemTextEdited();
    void OnItemAccepted();
    void OnItemFocusChanged();

private:
    void ApplyContentType();
    void ApplyFont();
    void ApplyGeometry();
    void UpdatePlaceholder();

    QString text_;
    QString regex_;
    ContentType contentType_ = Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    double fontSize_ = 16;
    QString fontFamily_ = QStringLiteral("Inter");
    QColor textColor_ = QColor(12, 38, 69);
    QMarginsF margins_{12, 0, 12, 0};
    InputFilter* filter_ = new InputFilter(this);
    QPointer<QQuickItem> input_;
    scene::ScenePtr<TextElement> placeholder_;
    rx::Subject<QString> valueChanged_;
    rx::Subject<QString> endEdit_;
    rx::Subject<bool> focusChanged_;
};

}  // namespace varnholm::widgets
