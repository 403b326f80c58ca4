/*
 * Builds scene objects and plain Qt Quick items from QML and keeps the compiled components for
 * reuse. Instantiate relies on Compile, which answers from cache_ or loads the file below root_,
 * and then checks the type of what was created. Preload may start a load earlier and parks its
 * component in loading_ until Compile takes over. CreateQtItem works apart from this, on small
 * generated sources cached by type name.
 */
#include "platform/scene/Templates.h"

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

namespace varnholm::scene {

namespace {

QString Describe(const QQmlComponent& component) {
    QStringList lines;
    for (const QQmlError& error : component.errors()) {
        lines.append(error.toString());
    }
    return lines.join(QLatin1Char('\n'));
}

// Accepts names of letters, digits and underscores joined by single slashes: "controls/Button_2"
// passes, while "../Button", "a//b", "Button.qml" and an empty path do not.
bool IsSafePath(const QString& path) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$"));
    return allowed.match(path).hasMatch();
}

}  // namespace

Templates::Templates(QQmlEngine& engine, QUrl root) : engine_(engine), root_(std::move(root)) {}

Templates::~Templates() = default;

// Standard URL resolution replaces whatever follows the root's last slash, so the root must end in
// one: "ui/" keeps that folder, "ui" loses it.
QUrl Templates::UrlOf(const QString& path) const {
    return root_.resolved(QUrl(path + QStringLiteral(".qml")));
}

// Returns without a word for an unacceptable path and does not look at load errors; both surface
// when Compile is called for the path.
void Templates::Preload(const QString& path) {
    if (cache_.contains(path) || loading_.contains(path) || !IsSafePath(path)) {
        return;
    }
    loading_.insert(path, std::make_shared<QQmlComponent>(&engine_, UrlOf(path), QQmlComponent::Asynchronous));
}

// Only successes enter the cache, so a failed template is tried again on the next call. The
// returned pointer belongs to the cache, which never drops entries, and is valid as long as this
// object lives.
QQmlComponent* Templates::Compile(const QString& path, QString* error) {
    if (const auto found = cache_.find(path); found != cache_.end()) {
        return found->get();
    }
    if (!IsSafePath(path)) {
        if (error) {
            *error = QStringLiteral("Template path \"%1\" is not a plain path").arg(path);
        }
        return nullptr;
    }
    // A template that is still loading in the background is shared with this synchronous request:
    // the engine waits for the rest of that load instead of starting another.
    auto component = std::make_shared<QQmlComponent>(&engine_, UrlOf(path), QQmlComponent::PreferSynchronous);
    // Released only after the new component exists, so the background load is still held when the
    // synchronous request joins it. A failed path leaves the list too and can be preloaded again.
    loading_.remove(path);
    if (component->isError()) {
        if (error) {
            *error = QStringLiteral("Template \"%1\" failed to load: %2").arg(path, Describe(*component));
        }
        return nullptr;
    }
    cache_.insert(path, component);
    return component.get();
}

SceneObject* Templates::Instantiate(const QString& path, SceneObject* parent, QString* error) {
    QString reason;
    QQmlComponent* component = Compile(path, &reason);
    QObject* created = component ? component->create() : nullptr;
    auto* object = qobject_cast<SceneObject*>(created);
    if (component && !created) {
        reason = QStringLiteral("Template \"%1\" failed to build: %2").arg(path, Describe(*component));
    } else if (created && !object) {
        reason = QStringLiteral("Template \"%1\" is not a SceneObject").arg(path);
        // Nothing else owns an object of the wrong type at this point, so it is deleted here.
        delete created;
    }
    if (!object) {
        qWarning().noquote() << reason;
        if (error) {
            *error = reason;
        }
        return nullptr;
    }
    ++instances_;
    // Keeps the QML garbage collector from deleting the object while C++ still uses it. With a
    // null parent, the caller has to look after it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (parent) {
        object->SetParent(parent);
    }
    return object;
}

bool Templates::Exists(const QString& path) {
    return Compile(path, nullptr) != nullptr;
}

QQuickItem* Templates::CreateQtItem(const QString& typeName, QQuickItem* parent, const QVariantMap& initial) {
    auto found = stockItems_.find(typeName);
    if (found == stockItems_.end()) {
        auto component = std::make_shared<QQmlComponent>(&engine_);
        component->setData(QStringLiteral("import QtQuick\n%1 {}\n").arg(typeName).toUtf8(), QUrl());
        // Cached before the first creation is tried, so a type name that does not compile keeps
        // failing from the cache.
        found = stockItems_.insert(typeName, component);
    }
    auto* item = qobject_cast<QQuickItem*>((*found)->createWithInitialProperties(initial));
    if (!item) {
        qWarning().noquote() << "Could not create a" << typeName << Describe(**found);
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The QObject parent governs the item's lifetime and the parent item where it is drawn;
    // setting one does not set the other.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

}  // namespace varnholm::scene
