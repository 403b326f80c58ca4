#pragma once

#include "platform/time/Clock.h"
#include "services/models/ModelContext.h"

#include <map>

namespace varnholm {

/// A language database of a few texts; a missing key has none.
class TextTablePackage : public LocalizationPackage {
public:
    QString code = QStringLiteral("en");
    std::map<QString, QString> texts;
    /// A test that changes `texts` counts the change here.
    std::uint64_t revision = 0;

    QString LoadedLanguageCode() const override { return code; }
    QString DeviceLanguageCode() const override { return code; }
    std::optional<QString> Text(const QString& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    std::uint64_t Revision() const override { return revision; }
    void ChangeLanguage(const QString& language) override {
        code = language;
        ++revision;
    }
    void AppendLanguageData(const QString&) override {}
};

/// Installs a model context on a test clock (the device clock without one) for its lifetime.
class TestModelContext {
public:
    explicit TestModelContext(const Clock* clock = nullptr, QString language = QStringLiteral("en"))
        : context_([clock] { return clock ? clock->UtcNow() : QDateTime::currentDateTimeUtc(); }, package_),
          scope_(context_) {
        package_.code = std::move(language);
    }

    void SetLanguageCode(QString code) { package_.code = std::move(code); }
    void SetText(const QString& key, const QString& text) { package_.texts[key] = text; }

private:
    TextTablePackage package_;
    ModelContext context_;
    ModelContext::Scope scope_;
};

}  // namespace varnholm
