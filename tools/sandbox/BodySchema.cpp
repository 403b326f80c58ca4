/*
 * Checks a JSON request body against a Schema and gathers the problems as text instead of stopping
 * at the first. CheckBody looks up each member the schema names, passes those present to
 * CheckMember, and then reports keys the schema does not know. CheckMember calls CheckBody again
 * for nested objects and array elements, so the checks follow the nesting of the data and the path
 * in `where` grows with it.
 */
#include "tools/sandbox/BodySchema.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <set>

namespace varnholm::sandbox {
namespace {

bool IsGuid(const std::string& text) {
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return guid.match(QString::fromStdString(text)).hasMatch();
}

// Parsing alone would accept local times and other offsets, so the ending is tested too:
// "2024-05-01T10:00:00Z" passes, while the same time with "+02:00" or no offset does not.
bool IsUtcDateTime(const std::string& text) {
    const QString value = QString::fromStdString(text);
    const QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    return parsed.isValid() && (value.endsWith('Z') || value.endsWith(QStringLiteral("+00:00")));
}

std::string Describe(const nlohmann::json& value) {
    return std::string(value.type_name());
}

void CheckMember(const nlohmann::json& value, const Member& member, const std::string& where,
                 std::vector<std::string>& problems) {
    const auto wrong = [&](const std::string& expected) {
        problems.push_back(where + ": expected " + expected + ", got " + Describe(value));
    };
    const bool nullAllowed =
        member.optional || member.kind == Kind::Text || member.kind == Kind::Object || member.kind == Kind::Array;
    // Null is settled here for every kind; otherwise an allowed null would fail the type tests
    // below.
    if (value.is_null()) {
        if (!nullAllowed) {
            problems.push_back(where + ": null is not allowed here");
        }
        return;
    }
    switch (member.kind) {
    case Kind::Text:
        if (!value.is_string()) {
            wrong("text");
        }
        break;
    case Kind::Int:
        // The test looks at how the number was written: 5 passes, but 5.0 is parsed as floating
        // point and refused.
        if (!value.is_number_integer()) {
            wrong("an integer");
        }
        break;
    case Kind::Bool:
        if (!value.is_boolean()) {
            wrong("true or false");
        }
        break;
    case Kind::Guid:
        // The type test must come first, because get<std::string> throws on a value that is not a
        // string.
        if (!value.is_string() || !IsGuid(value.get<std::string>())) {
            wrong("a hyphenated GUID");
        }
        break;
    case Kind::DateTime:
        if (!value.is_string() || !IsUtcDateTime(value.get<std::string>())) {
            wrong("an ISO 8601 UTC date-time");
        }
        break;
    case Kind::Choice: {
        const bool known = value.is_string() && std::find(member.choices.begin(), member.choices.end(),
                                                          value.get<std::string>()) != member.choices.end();
        if (!known) {
            std::string list;
            for (const std::string& choice : member.choices) {
                list += (list.empty() ? "" : ", ") + ("\"" + choice + "\"");
            }
            wrong("one of " + list);
        }
        break;
    }
    case Kind::Object:
        if (!value.is_object()) {
            wrong("an object");
        } else if (member.nested) {
            auto nested = CheckBody(value, *member.nested, where);
            problems.insert(problems.end(), nested.begin(), nested.end());
        }
        break;
    case Kind::Array:
        if (!value.is_array()) {
            wrong("an array");
            break;
        }
        // Without a nested schema the elements are not looked at. With one, each must be an
        // object, so a null element is a problem, and a member of the third element gets a path
        // such as "items[2].id".
        for (std::size_t i = 0; i < value.size() && member.nested; ++i) {
            auto nested = CheckBody(value[i], *member.nested, where + "[" + std::to_string(i) + "]");
            problems.insert(problems.end(), nested.begin(), nested.end());
        }
        break;
    }
}

}  // namespace

std::vector<std::string> CheckBody(const nlohmann::json& value, const Schema& schema, const std::string& where) {
    std::vector<std::string> problems;
    // Used only when the value itself is not an object; member paths at the top level stay bare,
    // "email" and not "body.email".
    const std::string self = where.empty() ? "body" : where;
    if (!value.is_object()) {
        problems.push_back(self + ": expected an object, got " + Describe(value));
        return problems;
    }
    std::set<std::string> known;
    for (const Member& member : schema.members) {
        known.insert(member.key);
        const std::string path = (where.empty() ? "" : where + ".") + member.key;
        const auto found = value.find(member.key);
        if (found == value.end()) {
            // Omittable concerns an absent key and optional a null value, so a member may allow
            // either without the other.
            if (!member.omittable) {
                problems.push_back(path + ": missing");
            }
            continue;
        }
        CheckMember(*found, member, path, problems);
    }
    for (const auto& [key, unused] : value.items()) {
        // A key in the wrong case is reported twice when the member is required: "Email" is not a
        // member, and "email" is missing.
        if (!known.count(key)) {
            problems.push_back((where.empty() ? "" : where + ".") + key + ": not a member of this model");
        }
    }
    return problems;
}

}  // namespace varnholm::sandbox
