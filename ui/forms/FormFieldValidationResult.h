#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace varnholm {

/// The outcome of validating one field: valid, or the key of the message and its parameters.
/// Results are shared and compared by identity, so that a watcher sees every new validation.
class FormFieldValidationResult {
public:
    using Ptr = std::shared_ptr<const FormFieldValidationResult>;

    /// The one shared valid result.
    static const Ptr& Valid();

    /// A new invalid result with the message's key and format arguments.
    static Ptr Invalid(QString errorMessageKey, QStringList parameters = {});

    /// What a field holds before it was ever validated: a new "Form.Error.Required" result.
    static Ptr NotYetValidated() { return Invalid(QStringLiteral("Form.Error.Required")); }

    bool IsValid() const { return valid_; }
    const QString& ErrorMessageKey() const { return errorMessageKey_; }
    const QStringList& Parameters() const { return parameters_; }

    /// The message: the translation formatted with the parameters, or the key when untranslated.
    QString ErrorMessage(const std::function<QString(const QString&)>& translate,
                         const std::function<QString(const QString&, const QStringList&)>& format) const;

private:
    FormFieldValidationResult(bool valid, QString key, QStringList parameters)
        : valid_(valid), errorMessageKey_(std::move(key)), parameters_(std::move(parameters)) {}

    bool valid_;
    QString errorMessageKey_;
    QStringList parameters_;
};

}  // namespace varnholm
