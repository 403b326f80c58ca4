// An order's products told in the language of the call.
#include "tools/sandbox/Catalogue.h"

namespace varnholm::sandbox {
namespace {

/// The member `key` of `object` when it is of the kind `wanted`, else null; adds nothing to the object.
nlohmann::json* Member(nlohmann::json& object, const char* key, nlohmann::json::value_t wanted) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() && found->type() == wanted ? &*found : nullptr;
}

int ProductIdOf(const nlohmann::json& product) {
    const auto id = product.find("productId");
    return id != product.end() && id->is_number_integer() ? id->get<int>() : 0;
}

/// Copies the catalogue's texts of a product onto an order's copy of it.
void CopyTexts(const nlohmann::json& from, nlohmann::json& to) {
    for (const char* key : {"name", "description", "details", "storeName"}) {
        if (to.contains(key)) {
            to[key] = from.at(key);
        }
    }
    const nlohmann::json& fromParts = from.at("productContents");
    nlohmann::json* toParts = Member(to, "productContents", nlohmann::json::value_t::array);
    if (!toParts || !fromParts.is_array() || fromParts.size() != toParts->size()) {
        return;
    }
    for (std::size_t i = 0; i < toParts->size(); ++i) {
        if ((*toParts)[i].is_object()) {
            (*toParts)[i]["name"] = fromParts[i].at("name");
        }
    }
}

}  // namespace

void Catalogue::TellOrder(nlohmann::json& order, bool finnish) const {
    constexpr auto kObject = nlohmann::json::value_t::object;
    constexpr auto kArray = nlohmann::json::value_t::array;
    for (const char* part : {"PreOrder", "LoungeOrder"}) {
        nlohmann::json* lines = Member(order, part, kObject);
        lines = lines ? Member(*lines, "orderedProducts", kArray) : nullptr;
        if (!lines) {
            continue;
        }
        for (nlohmann::json& line : *lines) {
            nlohmann::json* product = Member(line, "product", kObject);
            if (const auto known = product ? Product(ProductIdOf(*product), finnish) : std::nullopt) {
                CopyTexts(*known, *product);
            }
        }
    }
    // A pickup order keeps its products flat, under names of its own.
    nlohmann::json* pickup = Member(order, "ClickAndCollectOrder", kObject);
    nlohmann::json* lines = pickup ? Member(*pickup, "clickAndCollectOrderDetails", kArray) : nullptr;
    if (!lines) {
        return;
    }
    for (nlohmann::json& line : *lines) {
        if (const auto known = line.is_object() ? Product(ProductIdOf(line), finnish) : std::nullopt) {
            line["title"] = known->at("name");
            line["description"] = known->at("description");
            line["storeName"] = known->at("storeName");
        }
    }
}

}  // namespace varnholm::sandbox
