/*
 * Turns a configuration name into a filled landing-page configuration, and a store type into its
 * text name. Load first picks the subclass, which answers texts and store type in code, then fills
 * the three picture paths from the JSON resource of the same name. Each failure in Load logs an
 * error and gives null, so callers must test the result.
 */
#include "shopping/stores/StorePresenterConfiguration.h"

#include "shell/util/Debug.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace varnholm::shopping {

namespace {

// Gives an empty string for an absent key or a non-string value, so one bad entry does not fail
// the whole load.
QString Member(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

}  // namespace

std::shared_ptr<StorePresenterConfiguration> StorePresenterConfiguration::Load(const QString& name) {
    std::shared_ptr<StorePresenterConfiguration> configuration;
    if (name == QLatin1String("PreOrderStoresConfiguration")) {
        configuration = std::make_shared<PreOrderStoresConfiguration>();
    } else if (name == QLatin1String("LoungeStoresConfiguration")) {
        configuration = std::make_shared<LoungeStoresConfiguration>();
    } else {
        // Unknown names stop here, before the name becomes part of a resource path; a new
        // configuration needs a branch above as well as its JSON file.
        Debug::LogErrorFormat(QStringLiteral("StorePresenterConfiguration: unknown configuration {0}"), {name});
        return nullptr;
    }
    QFile file(QStringLiteral(":/config/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::LogErrorFormat(QStringLiteral("StorePresenterConfiguration: no resource for {0}"), {name});
        return nullptr;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which the is_object test
    // below rejects just as it rejects an array.
    const nlohmann::json json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (!json.is_object()) {
        Debug::LogErrorFormat(QStringLiteral("StorePresenterConfiguration: {0} is not a JSON object"), {name});
        return nullptr;
    }
    configuration->InfoPanelBackground = Member(json, "InfoPanelBackground");
    configuration->ServiceIcon = Member(json, "ServiceIcon");
    configuration->MoreTileBackground = Member(json, "MoreTileBackground");
    return configuration;
}

QString StoreTypeName(Service::StoreType type) {
    switch (type) {
    case Service::StoreType::ClicknCollect: return QStringLiteral("ClicknCollect");
    case Service::StoreType::PreOrder: return QStringLiteral("PreOrder");
    case Service::StoreType::Lounge: return QStringLiteral("Lounge");
    case Service::StoreType::None: break;
    }
    return QStringLiteral("None");
}

}  // namespace varnholm::shopping
