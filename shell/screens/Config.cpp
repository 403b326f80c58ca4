/*
 * Composes a configuration's template path and reads its JSON values from the Qt resources.
 */
#include "shell/screens/Config.h"

#include <QFile>
#include <QJsonDocument>

namespace varnholm {

const QString& Config::TemplatePath() const {
    // Later calls return the first result, even if the folder or name has changed since.
    if (!_templatePath) {
        _templatePath = TemplatesFolder() + TemplateName();
    }
    return *_templatePath;
}

std::optional<QJsonObject> Config::ReadResource(const QString& name) {
    QFile file(QStringLiteral(":/config/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::LogErrorFormat(QStringLiteral("Config Load: no configuration resource named {0}"), {name});
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Malformed JSON ends up here too, as fromJson then returns a null document; an empty object
    // {} passes.
    if (!document.isObject()) {
        Debug::LogErrorFormat(QStringLiteral("Config Load: {0} is not a JSON object"), {name});
        return std::nullopt;
    }
    return document.object();
}

}  // namespace varnholm
