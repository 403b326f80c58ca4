#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>

namespace varnholm::widgets {

/// Which characters a text field accepts. Content types never filter; only this does.
enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress, Regex };

/// Drops the characters a field does not accept and cuts what exceeds its limit, counting
/// characters (not UTF-16 units or bytes). Used for typing, pasting and text set by code alike.
class InputFilter : public QValidator {
    Q_OBJECT

public:
    explicit InputFilter(QObject* parent = nullptr) : QValidator(parent) {}

    void SetValidation(CharacterValidation validation) { validation_ = validation; }
    /// For CharacterValidation::Regex: each character must match `pattern` on its own.
    void SetRegex(const QString& pattern);
    /// 0 means no limit.
    void SetCharacterLimit(int limit) { limit_ = std::max(0, limit); }
    CharacterValidation Validation() const { return validation_; }
    int CharacterLimit() const { return limit_; }

    /// `text` with what the field does not accept removed; `cursor` (a UTF-16 index) follows.
    QString Filter(const QString& text, int* cursor = nullptr) const;
    State validate(QString& input, int& position) const override;

private:
    bool Accepts(char32_t character, const QString& before) const;

    CharacterValidation validation_ = CharacterValidation::None;
    QRegularExpression regex_;
    int limit_ = 0;
};

}  // namespace varnholm::widgets
