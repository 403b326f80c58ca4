/*
 * Parses a reply body, breaks it in one chosen way and prints it again. A generator seeded for
 * each body makes the choices, so the same body, damage and seed give the same result. Some kinds
 * change one picked value, others walk the whole document, and a cut-off works on the printed
 * text. RandomDamage wraps this in a function that draws a kind and a new seed for each body.
 */
#include "tests/support/ReplyDamage.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace varnholm::testing {
namespace {

using nlohmann::json;

/// Every value of the document, containers included, so that one can be picked at random.
void CollectValues(json& value, std::vector<json*>& into) {
    // A container goes in before its children, so the root comes first and the list is never
    // empty. The pointers hold only until a container in the document is changed.
    into.push_back(&value);
    if (value.is_object() || value.is_array()) {
        for (json& child : value) {
            CollectValues(child, into);
        }
    }
}

json WrongTypeFor(const json& value) {
    if (value.is_string()) {
        return 12345;
    }
    if (value.is_number() || value.is_boolean()) {
        return "not a number";
    }
    if (value.is_array()) {
        return json::object({{"unexpected", true}});
    }
    return json::array({1, "two", nullptr});
}

// Changes children before their container, so the walk never descends into a value that `change`
// has just put in place.
void ApplyToAll(json& value, const std::function<void(json&)>& change) {
    if (value.is_object() || value.is_array()) {
        for (json& child : value) {
            ApplyToAll(child, change);
        }
    }
    change(value);
}

}  // namespace

std::string DamageBody(const std::string& body, Damage damage, std::uint32_t seed) {
    std::mt19937 random(seed);
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing.
    json document = json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        return damage == Damage::CutOff ? body.substr(0, body.size() / 2) : std::string("null");
    }
    std::vector<json*> values;
    CollectValues(document, values);
    json& picked = *values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
    switch (damage) {
    case Damage::Null: picked = nullptr; break;
    case Damage::WrongType: picked = WrongTypeFor(picked); break;
    case Damage::MissingMember:
        ApplyToAll(document, [&random](json& value) {
            if (value.is_object() && !value.empty()) {
                auto member = value.begin();
                // The upper bound is inclusive: an object of 3 members moves 0, 1 or 2 places from
                // the first. The check for an empty object keeps the bound from becoming -1.
                std::advance(member, std::uniform_int_distribution<long>(0, long(value.size()) - 1)(random));
                value.erase(member);
            }
        });
        break;
    case Damage::EmptyArrays:
        ApplyToAll(document, [](json& value) {
            if (value.is_array()) {
                value = json::array();
            }
        });
        break;
    case Damage::CutOff: {
        const std::string text = document.dump();
        return text.substr(0, std::uniform_int_distribution<std::size_t>(0, text.size())(random));
    }
    case Damage::HugeNumbers:
        // Either end of every width a reader might keep a number in.
        ApplyToAll(document, [&random](json& value) {
            if (!value.is_number()) {
                return;
            }
            switch (std::uniform_int_distribution<int>(0, 4)(random)) {
            case 0: value = std::numeric_limits<std::int64_t>::max(); break;
            case 1: value = std::numeric_limits<std::int64_t>::min(); break;
            case 2: value = std::numeric_limits<std::uint64_t>::max(); break;
            case 3: value = 1e308; break;
            default: value = -1e308; break;
            }
        });
        break;
    case Damage::Markup:
        ApplyToAll(document, [](json& value) {
            if (value.is_string()) {
                value =
                    "<b>bold</b><script>alert(1)</script><color=#f00>" + value.get<std::string>() + "</i>&amp;{0}%s";
            }
        });
        break;
    case Damage::LongTexts:
        ApplyToAll(document, [](json& value) {
            if (value.is_string()) {
                std::string longer;
                for (int i = 0; i < 400; ++i) {
                    longer += "Varnholm ";
                }
                value = longer + value.get<std::string>();
            }
        });
        break;
    }
    return document.dump();
}

std::function<std::string(const std::string&)> RandomDamage(std::uint32_t seed) {
    struct State {
        std::mutex mutex;
        std::mt19937 random;
    };
    // Shared because std::function copies its target: all copies then draw from one generator
    // under one lock.
    auto state = std::make_shared<State>();
    state->random.seed(seed);
    return [state](const std::string& body) {
        std::uint32_t bodySeed = 0;
        Damage damage = Damage::Null;
        {
            const std::lock_guard lock(state->mutex);
            // The range ends at LongTexts, the last kind listed, so a kind added after it would
            // not be drawn.
            damage = Damage(std::uniform_int_distribution<int>(0, int(Damage::LongTexts))(state->random));
            bodySeed = state->random();
        }
        return DamageBody(body, damage, bodySeed);
    };
}

}  // namespace varnholm::testing
