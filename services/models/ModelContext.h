#pragma once

#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationPackage.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace varnholm {

/// What the models' computed members need of the running app: the server-corrected clock, the
/// loaded language with its texts, and the shared formats. The app installs one over its time
/// manager and language database; until then a fallback reads the device clock and has no texts.
class ModelContext {
public:
    using NowSource = std::function<QDateTime()>;

    /// `serverUtcNow` gives the server-corrected UTC time; the package must outlive the context.
    ModelContext(NowSource serverUtcNow, const LocalizationPackage& package);
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    QDateTime ServerUtcNow() const { return serverUtcNow_(); }
    /// Code of the loaded language ("en", "fi"), empty while none is loaded.
    QString LanguageCode() const { return package_.LoadedLanguageCode(); }
    /// The loaded language's text of a key, or the key itself when it has none.
    QString Text(const QString& key) const { return package_.Text(key).value_or(key); }
    const FormatManager& Formats() const { return formats_; }

    /// The installed context, or the fallback.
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

private:
    NowSource serverUtcNow_;
    const LocalizationPackage& package_;
    FormatManager formats_;
};

}  // namespace varnholm
