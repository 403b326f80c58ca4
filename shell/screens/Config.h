#pragma once

#include "shell/util/Debug.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace varnholm {

/// A configuration resource: values set on a JSON file in the configuration folder, read into a
/// typed object that knows which template it sets up. Each concrete type names its resource by
/// default through `static constexpr const char* ConfigName`.
class Config {
public:
    virtual ~Config() = default;

    /// The folder of the template, ending with "/" (or empty for the templates root).
    virtual QString TemplatesFolder() const = 0;
    virtual QString TemplateName() const = 0;
    /// Runs once the resource's values are read.
    virtual void Init() {}
    /// The template's path: the folder and the name, worked out once.
    const QString& TemplatePath() const;
    /// The name of the resource it was loaded from; empty for one made in code.
    const QString& ResourceName() const { return _resourceName; }

    /// Loads the resource `configName` (T's own name when empty) as a T and initialises it; null,
    /// with an error line, when the resource is missing or is not a JSON object.
    template <class T>
    static std::shared_ptr<T> Load(const std::optional<QString>& configName = std::nullopt) {
        const QString name = configName && !configName->isEmpty() ? *configName : QString::fromLatin1(T::ConfigName);
        const std::optional<QJsonObject> values = ReadResource(name);
        if (!values) {
            return nullptr;
        }
        auto config = std::make_shared<T>();
        static_cast<Config&>(*config)._resourceName = name;
        static_cast<Config&>(*config).ReadValues(*values);  // through the base, where it is reachable
        config->Init();
        return config;
    }

protected:
    /// Takes the values set on the resource; members not given keep their defaults.
    virtual void ReadValues(const QJsonObject& values) { Q_UNUSED(values); }

private:
    static std::optional<QJsonObject> ReadResource(const QString& name);

    QString _resourceName;
    mutable std::optional<QString> _templatePath;
};

}  // namespace varnholm
