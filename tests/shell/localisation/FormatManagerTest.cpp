/*
 * Checks the texts the shell shows for durations, dates, prices, discounts and days relative to
 * today. A small in-memory package supplies both the language code and the translations, so
 * changing its code or texts changes what the formatter returns. Keys left out of the table are
 * deliberate: they show where a lookup falls back to the key itself and where it reports nothing.
 * Culture and language codes are checked directly, without a package.
 */
#include "shell/localisation/CultureCode.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LanguageHelper.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <map>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

class TablePackage : public LocalizationPackage {
public:
    QString code = "en";
    // Minute is left out, so the abbreviation test can see the fallback to the key.
    std::map<QString, QString> texts{{"Format.Abbreviations.Day", "d"}, {"Format.Abbreviations.Hour", "h"}};
    QString LoadedLanguageCode() const override { return code; }
    QString DeviceLanguageCode() const override { return code; }
    std::optional<QString> Text(const QString& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    std::uint64_t Revision() const override { return revision; }
    // Raises the revision with the code, so a reader can tell that texts may have changed. The
    // tests below assign code directly, which leaves the revision as it was.
    void ChangeLanguage(const QString& language) override {
        code = language;
        ++revision;
    }
    void AppendLanguageData(const QString&) override {}

private:
    std::uint64_t revision = 0;
};

// Fixed to UTC, so the expected clock times do not depend on the zone or daylight saving of the
// machine.
QDateTime Local(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

TEST(FormatManagerTest, Durations) {
    TablePackage package;
    const FormatManager formats(package);
    EXPECT_EQ(formats.TimeDurationString(23h + 5min + 9s), "23:05:09");
    // From a day upwards the form switches to days and hours, with suffixes from the package: 26 h
    // 30 min gives 1d 2h, and the minutes are dropped.
    EXPECT_EQ(formats.TimeDurationString(24h + 2h + 30min), "1d 2h");
    EXPECT_EQ(formats.TimeDurationString(0s), "00:00:00");
    EXPECT_EQ(formats.TimeDurationString(-90s), "00:00:00");
    // Negative durations become zero before the form is chosen, so minus three days does not reach
    // the day form.
    EXPECT_EQ(formats.TimeDurationString(-3 * 24h), "00:00:00");
    // Part seconds are cut off, not rounded up.
    EXPECT_EQ(formats.TimeDurationString(999ms), "00:00:00");
}

TEST(FormatManagerTest, DatesAndIntervals) {
    TablePackage package;
    const FormatManager formats(package);
    const QDateTime start = Local(2020, 3, 5, 9, 5);
    // The end contributes only its time, even though it falls on the next day.
    EXPECT_EQ(formats.DateTimeIntervalString(start, Local(2020, 3, 6, 12, 30)), "05.03.2020, 09:05 - 12:30");
    EXPECT_EQ(formats.DateIntervalString(start, Local(2020, 3, 8, 0, 0)), "05.03.2020 - 08.03.2020");
    EXPECT_EQ(formats.ShortDateString(start), "05.03.");
    EXPECT_EQ(formats.ShortDateTimeString(start), "05.03.20, 09:05");
    EXPECT_EQ(formats.HoursAndMinutesString(start), "09:05");
    EXPECT_EQ(formats.AbbreviatedDateString(start), "05 Mar 2020");
    package.code = "fi";
    // The same formatter now answers in Finnish, so the language is read at each call and not kept
    // from construction. Only the beginning of the month name is checked.
    EXPECT_TRUE(formats.AbbreviatedDateString(start).startsWith("05 maalis"));
}

TEST(FormatManagerTest, PricesAndDiscounts) {
    TablePackage package;
    const FormatManager formats(package);
    struct Case {
        QString language;
        std::int64_t cents;
        bool includeCents;
        QString expected;
    };
    // Without cents the amount is rounded to whole euros, halves upwards: 1250 gives 13, 1249
    // gives 12. The last row exceeds 32 bits and shows that thousands are not grouped. The decimal
    // sign follows the language, while the euro sign stays at the end.
    const Case cases[] = {
        {"en", 1250, true, "12.50 €"}, {"fi", 1250, true, "12,50 €"},
        {"en", 1250, false, "13 €"},   {"en", 5, true, "0.05 €"},
        {"en", 0, false, "0 €"},       {"en", -1250, true, "-12.50 €"},
        {"en", 1249, false, "12 €"},   {"en", 300000000000LL, true, "3000000000.00 €"},
    };
    for (const Case& c : cases) {
        package.code = c.language;
        EXPECT_EQ(formats.GetPriceString(c.cents, c.includeCents), c.expected) << c.cents;
    }
    EXPECT_EQ(formats.GetDiscountString(0.25), "25%");
    // 12.5 percent becomes 12 here, whereas 12.50 euros become 13 above, so the two roundings
    // cannot share one helper unchanged.
    EXPECT_EQ(formats.GetDiscountString(0.125), "12%");
}

TEST(FormatManagerTest, AbbreviationsAndCultures) {
    TablePackage package;
    const FormatManager formats(package);
    EXPECT_EQ(formats.GetAbbreviation(FormatManager::AbbreviationType::DAY), "d");
    EXPECT_EQ(formats.GetAbbreviation(FormatManager::AbbreviationType::MINUTE), "Format.Abbreviations.Minute");
    // Case and region are ignored: English in these spellings gives en-GB.
    EXPECT_EQ(GetSpecificCultureCode("EN-us"), "en-GB");
    EXPECT_EQ(GetSpecificCultureCode("english"), "en-GB");
    EXPECT_EQ(GetSpecificCultureCode("fi"), "fi-FI");
    EXPECT_EQ(GetSpecificCultureCode("Fi-fi"), "fi-FI");
    // A language that is neither English nor Finnish falls back to fi-FI here, while the helper
    // below returns nullopt for a code it does not know.
    EXPECT_EQ(GetSpecificCultureCode("sv"), "fi-FI");
    EXPECT_EQ(LanguageHelper::GetCultureCodeFrom2LetterCode("FI"), "fi-FI");
    EXPECT_EQ(LanguageHelper::GetCultureCodeFrom2LetterCode("xx"), std::nullopt);
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(QLocale::Finnish), "FI");
    // Hebrew yields the older code IW instead of HE, and a language without an entry, such as
    // Zulu, yields EN.
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(QLocale::Hebrew), "IW");
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(QLocale::Zulu), "EN");
}

}  // namespace
}  // namespace varnholm

#include "shell/localisation/RelativeDateLabel.h"

namespace varnholm {
namespace {

TEST(RelativeDateLabelTest, NamesTheDaysAroundTodayAndTheRestByDirection) {
    TablePackage package;
    package.texts = {{"DateLabel.Today", "Today"}, {"DateLabel.Later", "Later"}, {"DateLabel.Yesterday", "Yesterday"}};
    // The package has no text for Tomorrow or Earlier, so those titles come out as their keys.
    const QDate today(2026, 6, 15);
    // Half an hour before midnight, so the titles must follow calendar dates: the 14th at 23:30 is
    // under an hour from the start of today and still reads Yesterday.
    const auto at = [](int day) { return QDateTime(QDate(2026, 6, day), QTime(23, 30), QTimeZone::utc()); };
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(15), today, package), "Today");
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(14), today, package), "Yesterday");
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(16), today, package), "DateLabel.Tomorrow");
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(17), today, package), "Later");
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(10), today, package), "DateLabel.Earlier");
    // With the flag set, days outside yesterday to tomorrow show their date in place of Earlier or
    // Later, in the given format or, without one, in the system's short format.
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(10), today, package, true, "dd.MM."), "10.06.");
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(20), today, package, true),
              QLocale::system().toString(QDate(2026, 6, 20), QLocale::ShortFormat));
    // The three named days keep their names even when dates are asked for.
    EXPECT_EQ(RelativeDateLabel::GetDateTitle(at(16), today, package, true, "dd.MM."), "DateLabel.Tomorrow");
    EXPECT_EQ(LanguageManagerExtensions::GetTextValueSafe(package, std::nullopt), std::nullopt);
    // Unlike the titles above, this lookup returns nullopt for a missing key, so the caller can
    // choose its own fallback.
    EXPECT_EQ(LanguageManagerExtensions::GetTextValueSafe(package, QString("Missing")), std::nullopt);
    EXPECT_EQ(LanguageManagerExtensions::GetTextValueSafe(package, QString("DateLabel.Today")), "Today");
}

}  // namespace
}  // namespace varnholm
