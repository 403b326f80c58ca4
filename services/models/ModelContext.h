#pragma once

#include "services/models/Cents.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>

namespace varnholm {

class Clock;

/// What the models' computed members need of the app: the server-corrected clock, the loaded
/// language with its texts, and the shared display formats. The app installs one backed by its
/// time manager, localisation and formats; until then (and in tests) a BasicModelContext answers.
class ModelContext {
public:
    virtual ~ModelContext();

    /// Server-corrected UTC now.
    virtual QDateTime ServerUtcNow() const = 0;
    /// Code of the loaded language ("en", "fi"), empty while none is loaded.
    virtual QString LanguageCode() const = 0;
    /// The loaded language's text of a key, or the key itself when it has none.
    virtual QString Text(const QString& key) const = 0;

    /// "12.50 €" in the loaded language's number format.
    virtual QString PriceString(Cents cents) const = 0;
    /// "dd.MM.yyyy".
    virtual QString LongDateString(const QDateTime& dateTime) const = 0;
    /// "dd.MM.yy, HH:mm".
    virtual QString ShortDateTimeString(const QDateTime& dateTime) const = 0;
    /// "dd.MM.yyyy, HH:mm - HH:mm" of two airport-local times.
    virtual QString DateTimeIntervalString(const QDateTime& earliest, const QDateTime& latest) const = 0;
    /// "HH:mm:ss" below a day, else days and hours with their abbreviations.
    virtual QString TimeDurationString(std::chrono::seconds span) const = 0;

    /// The installed context, or the built-in basic one.
    static const ModelContext& Current();

    /// Installs `context` for as long as the scope lives; scopes nest.
    class Scope {
    public:
        explicit Scope(const ModelContext& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const ModelContext* previous_;
    };
};

/// The formats of the app on a given clock and language, with texts from a table (the key when missing).
class BasicModelContext : public ModelContext {
public:
    /// Without a clock it reads the device's UTC time.
    explicit BasicModelContext(const Clock* clock = nullptr, QString languageCode = QStringLiteral("en"));

    void SetLanguageCode(QString code) { languageCode_ = std::move(code); }
    void SetText(const QString& key, const QString& text) { texts_.insert(key, text); }

    QDateTime ServerUtcNow() const override;
    QString LanguageCode() const override { return languageCode_; }
    QString Text(const QString& key) const override { return texts_.value(key, key); }
    QString PriceString(Cents cents) const override;
    QString LongDateString(const QDateTime& dateTime) const override;
    QString ShortDateTimeString(const QDateTime& dateTime) const override;
    QString DateTimeIntervalString(const QDateTime& earliest, const QDateTime& latest) const override;
    QString TimeDurationString(std::chrono::seconds span) const override;

private:
    const Clock* clock_;
    QString languageCode_;
    QHash<QString, QString> texts_;
};

}  // namespace varnholm
