/*
 * Checks how the language database finds its languages, switches between them, takes in extra
 * texts at run time and resolves localised pictures. The fixture writes a small folder of JSON
 * files and one picture to a temporary directory, and most tests open a database on it.
 * Subscribing to the change signal shows which calls announce a change and which leave the data
 * alone.
 */
#include "platform/rx/Unit.h"
#include "platform/text/LanguageDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varnholm::text {
namespace {

/// A texts folder with English and Finnish files and one localised picture.
class LanguageDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The number under "Count" is there to be rejected as a text.
        Write("en.json", R"({"Generic.Button.Retry": "Try again", "Gate": "Gate {0}", "Count": 3})");
        Write("fi.json", R"({"Generic.Button.Retry": "Yritä uudelleen"})");
        // Opening a file for writing does not create its folder, so this must come before the
        // picture is written.
        QDir(folder.path()).mkpath(QStringLiteral("pictures/fi"));
        Write("pictures/fi/Banner.png", "png");
    }

    // The file is closed when this returns, so its content is on disk before a database reads it.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Write(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Each test gets its own fixture and with it a fresh folder, which is removed afterwards.
    QTemporaryDir folder;
};

TEST_F(LanguageDatabaseTest, LoadsTheDefaultLanguageAndLooksUpTexts) {
    LanguageDatabase texts(folder.path(), QStringLiteral("en"), QStringLiteral("fi-FI"));
    EXPECT_EQ(texts.Languages(), (QStringList{"en", "fi"}));
    // The device culture is Finnish and a Finnish file exists, yet the given default is loaded;
    // the device language is only reported.
    EXPECT_EQ(texts.LoadedLanguage(), QStringLiteral("en"));
    EXPECT_EQ(texts.Text("Gate"), QStringLiteral("Gate {0}"));
    EXPECT_FALSE(texts.Text("Missing").has_value());
    // A member that is not a text is no text.
    EXPECT_FALSE(texts.HasKey("Count"));
    EXPECT_EQ(texts.DeviceCulture(), QStringLiteral("fi-FI"));
    EXPECT_EQ(texts.DeviceLanguage(), QStringLiteral("fi"));
    // There is no file for "sv", so the device has no matching language here.
    EXPECT_FALSE(LanguageDatabase(folder.path(), "en", "sv-SE").DeviceLanguage().has_value());
}

TEST_F(LanguageDatabaseTest, ChangingLanguageAnnouncesAndDropsAppendedTexts) {
    LanguageDatabase texts(folder.path(), QStringLiteral("en"), QStringLiteral("en-GB"));
    int changes = 0;
    // Subscribed after construction, so the first load is not counted.
    rx::Disposable d = texts.Changed().Subscribe([&](rx::Unit) { ++changes; });
    ASSERT_TRUE(texts.AppendData(R"({"News": "Fresh"})"));
    // The code is matched without regard to case, and the loaded language is later reported as
    // "fi".
    EXPECT_TRUE(texts.ChangeLanguage(QStringLiteral("FI")));
    EXPECT_EQ(texts.Text("Generic.Button.Retry"), QString::fromUtf8("Yritä uudelleen"));
    EXPECT_FALSE(texts.HasKey("News"));
    EXPECT_FALSE(texts.ChangeLanguage(QStringLiteral("sv")));
    EXPECT_EQ(texts.LoadedLanguage(), QStringLiteral("fi"));
    // One for the appended texts and one for the switch to Finnish; the refused switch to "sv"
    // adds none and keeps Finnish loaded.
    EXPECT_EQ(changes, 2);
}

TEST_F(LanguageDatabaseTest, AppendedTextsAddAndReplaceAndBadDataChangesNothing) {
    LanguageDatabase texts(folder.path());
    int changes = 0;
    rx::Disposable d = texts.Changed().Subscribe([&](rx::Unit) { ++changes; });
    EXPECT_TRUE(texts.AppendData(R"({"Generic.Button.Retry": "Retry", "News": "Fresh"})"));
    EXPECT_EQ(texts.Text("Generic.Button.Retry"), QStringLiteral("Retry"));
    EXPECT_EQ(texts.Text("News"), QStringLiteral("Fresh"));
    // Empty input, null, an array, a cut-off object and a bare string: only a complete JSON object
    // is accepted.
    for (const char* bad : {"", "null", "[1,2]", "{\"a\":", "\"text\""}) {
        EXPECT_FALSE(texts.AppendData(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_EQ(texts.Text("News"), QStringLiteral("Fresh"));
    // Only the good append counts; none of the five refused ones announces anything.
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageDatabaseTest, PicturesBelongToTheLoadedLanguage) {
    LanguageDatabase texts(folder.path());
    // The picture exists only in the Finnish folder, and with English loaded there is no fallback
    // to it.
    EXPECT_FALSE(texts.PicturePath("Banner").has_value());
    texts.ChangeLanguage("fi");
    EXPECT_EQ(texts.PicturePath("Banner"), folder.filePath("pictures/fi/Banner.png"));
}

TEST(LanguageDatabaseResources, TheAppsOwnTextsLoad) {
    // Without a folder argument the database reads the texts that come with the app, so no
    // temporary folder is needed.
    LanguageDatabase texts;
    EXPECT_TRUE(texts.Languages().contains("en"));
    EXPECT_TRUE(texts.Languages().contains("fi"));
    EXPECT_EQ(texts.LoadedLanguage(), QStringLiteral("en"));
}

}  // namespace
}  // namespace varnholm::text
