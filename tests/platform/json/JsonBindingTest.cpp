/*
 * Pins down how the JSON binding reads and writes C++ types that describe themselves through a
 * Fields template. Sample gathers many kinds of member in one type, and the tests take it through
 * reading, failing, writing and a round trip. Fields lists the members once for both directions,
 * and its order is the order of the written keys, so moving a line there changes the expected
 * texts.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {

enum class Colour { Red = 0, DeepBlue = 1 };
// Has no name table, unlike Colour, so it travels as its number: 5 for High.
enum class Level { Low = 0, High = 5 };

}  // namespace varnholm

// Must be declared before the binding first uses Colour. An entry holds the value, its C++ name
// and its JSON name. The tests read "DEEP-BLUE" as a value and "DeepBlue" as a map key, while
// writing gives "deep-blue".
template <>
struct varnholm::json::EnumNames<varnholm::Colour> {
    static constexpr std::array entries{EnumEntry<Colour>{Colour::Red, "Red", "red"},
                                        EnumEntry<Colour>{Colour::DeepBlue, "DeepBlue", "deep-blue"}};
};

namespace varnholm {
namespace {

using json::Field;

struct Part {
    QString name;
    // 64 bits wide because amounts may pass the range of int: one test reads 2147483648, one more
    // than a 32-bit int can hold.
    std::int64_t cents = 0;

    // Self is a template parameter so that the same list can serve a const object as well as one
    // being filled.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("name", self.name);
        v("cents", self.cents);
    }
};

struct Sample {
    // Written first, under "$type", when type names are asked for.
    static constexpr std::string_view JsonTypeName = "Sample, Tests";

    int count = 7;  // a default that an absent key keeps
    bool flag = false;
    double ratio = 0;
    QString text;
    // The optional keeps an empty text, which is a value, apart from null.
    std::optional<QString> note;
    // Unset is MinDateTime, which is what "0001-01-01T00:00:00Z" reads as.
    QDateTime when = MinDateTime();
    std::optional<QDateTime> maybe;
    QUuid id;
    Colour colour = Colour::Red;
    Level level = Level::Low;
    std::vector<std::shared_ptr<Part>> parts;
    std::vector<int> counts;
    std::map<Colour, Part> byColour;
    std::shared_ptr<Part> main;
    QDateTime leftOutWhenUnset = MinDateTime();
    QString readOnly;
    std::optional<QString> omitted;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("count", self.count);
        v("flag", self.flag);
        v("ratio", self.ratio);
        v("text", self.text);
        v("note", self.note);
        v("when", self.when);
        v("maybe", self.maybe);
        v("id", self.id);
        v("colour", self.colour);
        v("level", self.level);
        v("parts", self.parts);
        v("counts", self.counts);
        v("byColour", self.byColour);
        v("main", self.main);
        // The key here is "unset", not the member's name. The three flags differ: the first leaves
        // the key out while the member holds its default, the second reads the key but never
        // writes it, and the third leaves it out when there is no value, where a plain optional
        // such as `note` writes null.
        v("unset", self.leftOutWhenUnset, Field::OmitWhenDefault);
        v("readOnly", self.readOnly, Field::ReadOnly);
        v("omitted", self.omitted, Field::OmitWhenAbsent);
        // Exists only in the written text, with no member behind it: a count of 7 gives 14. When
        // such text is read back, the key is passed over.
        v.Computed("twice", [&] { return self.count * 2; });
    }
};

TEST(JsonBindingTest, ReadsEveryKindOfMemberIgnoringKeyCase) {
    const auto sample = json::FromJson<Sample>(R"({
        "COUNT": 3, "flag": true, "ratio": 1.5, "Text": "hei", "note": "", "when": "0001-01-01T00:00:00Z",
        "maybe": "2024-03-31T12:00:00+03:00", "id": "0f8fad5b-d9cb-469f-a165-70867728950e",
        "colour": "DEEP-BLUE", "level": 5, "parts": [{"name": "a", "cents": 2147483648}, null],
        "counts": [1, 2, 3], "byColour": {"red": {"name": "r"}, "DeepBlue": {}, "$type": "x", "violet": {}},
        "main": {"name": "m"}, "readOnly": "kept", "unknown": [1, 2]})");
    EXPECT_EQ(sample.count, 3);
    EXPECT_TRUE(sample.flag);
    EXPECT_DOUBLE_EQ(sample.ratio, 1.5);
    EXPECT_EQ(sample.text, "hei");
    ASSERT_TRUE(sample.note.has_value());
    EXPECT_TRUE(sample.note->isEmpty());
    EXPECT_EQ(sample.when, MinDateTime());
    // Times are compared as instants: 12:00 at +03:00 is 09:00 UTC.
    EXPECT_EQ(*sample.maybe, QDateTime(QDate(2024, 3, 31), QTime(9, 0), QTimeZone::utc()));
    EXPECT_EQ(sample.id, QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_EQ(sample.colour, Colour::DeepBlue);
    EXPECT_EQ(sample.level, Level::High);
    ASSERT_EQ(sample.parts.size(), 1u);  // the null element is dropped
    EXPECT_EQ(sample.parts[0]->cents, 2147483648);
    EXPECT_EQ(sample.counts, (std::vector<int>{1, 2, 3}));
    // Four keys were given, but "$type" and "violet" name no colour and are skipped. As a plain
    // value, an unknown colour is an error, as the "green" case shows.
    EXPECT_EQ(sample.byColour.size(), 2u);
    EXPECT_EQ(sample.byColour.at(Colour::Red).name, "r");
    EXPECT_EQ(sample.main->name, "m");
    EXPECT_EQ(sample.readOnly, "kept");
}

TEST(JsonBindingTest, NullsOfTextsListsAndOptionalsAndAbsentKeysKeepDefaults) {
    const auto sample = json::FromJson<Sample>(R"({"text": null, "note": null, "parts": null, "maybe": null})");
    EXPECT_EQ(sample.count, 7);
    EXPECT_TRUE(sample.text.isNull());
    EXPECT_FALSE(sample.note.has_value());
    EXPECT_TRUE(sample.parts.empty());
    EXPECT_FALSE(sample.maybe.has_value());
    EXPECT_EQ(sample.when, MinDateTime());
    EXPECT_EQ(json::FromJson<std::shared_ptr<Sample>>("null"), nullptr);
}

TEST(JsonBindingTest, WrongTypesAreErrorsThatNameTheMember) {
    // Pairs a text with the path its error must contain, where $ is the root and indexes count
    // from zero. Nothing is bent to fit: 1.5 and 99999999999 are refused for an int, and 30
    // February does not roll over into March.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"count": "three"})", "$.count"},
        // A null is no number, truth value, date-time, GUID or enumeration value.
        {R"({"count": null})", "$.count"},
        {R"({"flag": null})", "$.flag"},
        {R"({"when": null})", "$.when"},
        {R"({"id": null})", "$.id"},
        {R"({"colour": null})", "$.colour"},
        {R"({"counts": [1, null]})", "$.counts[1]"},
        {R"({"count": 1.5})", "$.count"},
        {R"({"count": 99999999999})", "$.count"},
        {R"({"flag": 1})", "$.flag"},
        {R"({"when": "yesterday"})", "$.when"},
        {R"({"when": "2024-02-30T00:00:00Z"})", "$.when"},
        {R"({"id": "not-a-guid"})", "$.id"},
        {R"({"colour": "green"})", "$.colour"},
        {R"({"parts": {"name": "a"}})", "$.parts"},
        {R"({"parts": [1]})", "$.parts[0]"},
        {R"({"text": {"a": 1}})", "$.text"},
        {R"([1, 2])", "$"},
        {R"({"count": )", ""},
        {"", ""},
    };
    for (const auto& [text, path] : cases) {
        std::string error;
        EXPECT_FALSE(json::TryFromJson<Sample>(text, &error).has_value()) << text;
        // An empty path is found in any message, so the two cases of broken text only check that
        // reading fails.
        EXPECT_NE(error.find(path), std::string::npos) << text << " -> " << error;
    }
    EXPECT_THROW(json::FromJson<int>("null"), json::JsonError);
}

TEST(JsonBindingTest, WritesRequestBodiesWithNullsAndSaveFilesWithout) {
    Sample sample;
    sample.text = QStringLiteral("x");
    sample.colour = Colour::DeepBlue;
    sample.level = Level::High;
    sample.when = QDateTime(QDate(2024, 3, 31), QTime(9, 5, 0, 250), QTimeZone::utc());
    sample.readOnly = QStringLiteral("never written");
    sample.byColour[Colour::DeepBlue].name = QStringLiteral("b");
    // Without options, empty optionals and pointers are written as null and empty lists as []. The
    // keys "unset", "readOnly" and "omitted" are missing because of their flags.
    const QByteArray body = json::ToJson(sample);
    EXPECT_EQ(body,
              R"({"count":7,"flag":false,"ratio":0.0,"text":"x","note":null,"when":"2024-03-31T09:05:00.250Z",)"
              R"("maybe":null,"id":"00000000-0000-0000-0000-000000000000","colour":"deep-blue","level":5,)"
              R"("parts":[],"counts":[],"byColour":{"deep-blue":{"name":"b","cents":0}},"main":null,"twice":14})");

    // Skipping nulls removes the keys of `note`, `maybe` and `main` altogether.
    const QByteArray saved = json::ToJson(sample, {.skipNulls = true, .typeNames = true});
    EXPECT_TRUE(saved.startsWith(R"({"$type":"Sample, Tests","count":7)")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("null"));
    EXPECT_FALSE(saved.contains("\"omitted\""));
}

TEST(JsonBindingTest, RoundTripKeepsTheUnsetDateAndAbsentVersusEmpty) {
    Sample sample;
    // An empty note and a date set to MinDateTime are both present values and must not come back
    // as absent.
    sample.note = QString("");
    sample.maybe = MinDateTime();
    sample.parts.push_back(std::make_shared<Part>(Part{QStringLiteral("p"), 1999}));
    // No longer the default, so this time the key is written and has to survive the trip.
    sample.leftOutWhenUnset = QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone::utc());
    const auto back = json::FromJson<Sample>(json::ToJson(sample));
    ASSERT_TRUE(back.note.has_value());
    EXPECT_TRUE(back.note->isEmpty());
    EXPECT_FALSE(back.text.isNull() && !sample.text.isNull());
    EXPECT_EQ(*back.maybe, MinDateTime());
    EXPECT_EQ(back.parts.at(0)->cents, 1999);
    EXPECT_EQ(back.leftOutWhenUnset, sample.leftOutWhenUnset);
    // Comparing the two texts also covers the written members that are not checked one by one
    // above.
    EXPECT_EQ(json::ToJson(back), json::ToJson(sample));
}

TEST(JsonBindingTest, AnyJsonValueSurvives) {
    const auto value = json::FromJson<std::map<QString, QJsonValue>>(R"({"a": true, "b": 3, "c": "t", "d": null})");
    EXPECT_TRUE(value.at("a").toBool());
    EXPECT_EQ(value.at("b").toInt(), 3);
    EXPECT_TRUE(value.at("d").isNull());
    // Values keep their own kind: 3 stays a whole number, and the null keeps its key.
    EXPECT_EQ(json::ToJson(value), R"({"a":true,"b":3,"c":"t","d":null})");
}

TEST(JsonBindingTest, DeeplyNestedTextIsRefusedNotACrash) {
    // The brackets balance, so only the depth is at fault; a reader that recursed once per level
    // could exhaust the stack. The refusal has to come back as an empty result for typed targets
    // and free values alike.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_FALSE(json::TryFromJson<QJsonValue>(deep).has_value());
    EXPECT_FALSE(json::TryFromJson<Sample>(deep).has_value());
    EXPECT_FALSE(json::TryFromJson<std::vector<std::vector<int>>>(deep).has_value());
}

}  // namespace
}  // namespace varnholm
