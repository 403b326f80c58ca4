#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace varnholm::scene {

class SceneObject;

/// Builds scene objects from QML templates found by path ("controls/ButtonControl" is
/// `<root>controls/ButtonControl.qml`). Each template is compiled once and then cached. A template
/// declares the references its component needs as required properties, so a missing one fails here.
class Templates {
public:
    Templates(QQmlEngine& engine, QUrl root);
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;
    ~Templates();

    /// A new instance of the template under `parent` (or detached when null), or null when the
    /// template is missing or fails; `error` then says why. The failure is also logged.
    SceneObject* Instantiate(const QString& path, SceneObject* parent, QString* error = nullptr);
    /// Starts compiling the template at `path` on the engine's loader thread, so that the first
    /// Instantiate finds it compiled, or waits only for what is left of it. The template's imports
    /// must be registered already.
    void Preload(const QString& path);
    /// Whether a template exists at `path` and compiles.
    bool Exists(const QString& path);
    /// A plain Qt Quick item of a stock type ("Text", "TextInput"), for widgets that draw with one,
    /// made with the `initial` property values already set.
    QQuickItem* CreateQtItem(const QString& typeName, QQuickItem* parent, const QVariantMap& initial = {});
    /// How many instances were built so far (tests watch recycling with it).
    int InstanceCount() const { return instances_; }

private:
    QQmlComponent* Compile(const QString& path, QString* error);
    QUrl UrlOf(const QString& path) const;

    QQmlEngine& engine_;
    QUrl root_;
    QHash<QString, std::shared_ptr<QQmlComponent>> cache_;
    /// Templates still compiling in the background; the first Compile of each takes it over.
    QHash<QString, std::shared_ptr<QQmlComponent>> loading_;
    QHash<QString, std::shared_ptr<QQmlComponent>> stockItems_;
    int instances_ = 0;
};

}  // namespace varnholm::scene
