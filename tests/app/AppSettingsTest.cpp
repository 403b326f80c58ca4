/*
 * Checks loading the app settings from an ini file: a complete file is read, the push address may
 * be absent, and a bad required key is reported by section and name. The tests write ValidBody, as
 * it is or altered, into a temporary folder with WriteSettings and pass the path to
 * AppSettings::Load.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace varnholm {
namespace {

// The file is closed, and so flushed, when the QFile goes out of scope, so the caller can load the
// returned path at once. dir must still be alive then, as it deletes its folder when destroyed.
QString WriteSettings(const QTemporaryDir& dir, const QString& body) {
    const QString path = dir.filePath("settings.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body.toUtf8());
    return path;
}

// Also creates an empty ca.pem, so the authorities path names an existing file. arg() fills in %1
// and %2 and leaves the {0} and {1} of termsOfUse as they are.
QString ValidBody(const QTemporaryDir& dir) {
    QFile bundle(dir.filePath("ca.pem"));
    EXPECT_TRUE(bundle.open(QIODevice::WriteOnly));
    return QStringLiteral(
               "[backend]\nurl=https://127.0.0.1:4443/api\n"
               "[web]\nmap=http://127.0.0.1:8080/map\nsite=http://127.0.0.1:8080/\nsiteFinnish=http://127.0.0.1:8080/"
               "fi\n"
               "termsOfUse=http://127.0.0.1:8080/{0}/{1}\ntermsOfUsePageEnglish=terms\ntermsOfUsePageFinnish=ehdot\n"
               "[services]\ninfoDesk=info-desk\n"
               "[phone]\ncustomerService=+358 20 123 4567\nlostAndFound=+358 20 123 4568\nparking=+358 20 123 4569\n"
               "[security]\nauthorities=%1\n"
               "[app]\ndataFolder=%2\nlanguage=fi\n"
               "[gateway]\nurl=https://127.0.0.1:4444/\naccount=test\nmerchant=1\nkeyId=k1\nsecret=s\n")
        .arg(dir.filePath("ca.pem"), dir.filePath("data"));
}

TEST(AppSettings, ReadsEveryKeyOfAValidFile) {
    QTemporaryDir dir;
    QString error;
    const auto settings = AppSettings::Load(WriteSettings(dir, ValidBody(dir)), error);
    ASSERT_TRUE(settings) << error.toStdString();
    // The address in the file has no slash at its end; loading adds it.
    EXPECT_EQ(settings->backendUrl, QUrl("https://127.0.0.1:4443/api/"));
    EXPECT_EQ(settings->language, "fi");
    EXPECT_EQ(settings->customerServicePhone, "+358 20 123 4567");
}

TEST(AppSettings, ThePushQueueIsOptionalAndReadOnlyWhenItIsAnAddress) {
    struct Case {
        QString line;
        QUrl expected;
    };
    // An unusable push address, here a file: one, reads as an empty URL and loading still
    // succeeds, unlike faults in the required keys.
    const std::vector<Case> cases = {
        {"", QUrl()},
        {"[push]\nurl=http://127.0.0.1:8080/_sandbox/push\n", QUrl("http://127.0.0.1:8080/_sandbox/push/")},
        {"[push]\nurl=file:///etc/passwd\n", QUrl()},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QString error;
        const auto settings = AppSettings::Load(WriteSettings(dir, ValidBody(dir) + c.line), error);
        ASSERT_TRUE(settings) << error.toStdString();
        EXPECT_EQ(settings->pushQueueUrl, c.expected) << c.line.toStdString();
    }
}

TEST(AppSettings, NamesTheSettingAtFault) {
    struct Case {
        QString from, to, message;
    };
    // Removing the whole line gives missing, and an unusable value gives malformed. The from text
    // must match ValidBody exactly, or the body stays valid and Load succeeds.
    const std::vector<Case> cases = {
        {"url=https://127.0.0.1:4443/api\n", "", "settings: missing setting backend/url"},
        {"url=https://127.0.0.1:4443/api\n", "url=ftp://x\n", "settings: malformed setting backend/url"},
        {"language=fi", "language=sv", "settings: malformed setting app/language"},
        {"lostAndFound=+358 20 123 4568", "lostAndFound=call us", "settings: malformed setting phone/lostAndFound"},
        {"secret=s", "secret=a,b", "settings: malformed setting gateway/secret"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QString body = ValidBody(dir);
        body.replace(c.from, c.to);
        QString error;
        EXPECT_FALSE(AppSettings::Load(WriteSettings(dir, body), error));
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
}  // namespace varnholm
