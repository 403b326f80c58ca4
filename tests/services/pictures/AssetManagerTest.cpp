/*
 * Runs the asset manager against a local HTTP server and a temporary folder to check that pictures
 * are downloaded, decoded, stored and later read from disk. Load() drives one load to its end and
 * waits for pending writes, after which a test looks at the outcome, the files in the folder, the
 * server's request count and the logged errors. Tests that need a throwing or a disposed
 * subscriber subscribe by themselves. Logging goes through a process-wide sink, so the fixture has
 * to remove its own after each test.
 */
#include "services/pictures/AssetManager.h"

#include "shell/util/Debug.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace varnholm {
namespace {

// The manager decodes what it downloads, so the server must answer with a real encoded picture.
QByteArray PngBytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class AssetManagerTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::unique_ptr<test::TestHttpServer> server = test::TestHttpServer::Http();
    std::shared_ptr<net::HttpClient> client = std::make_shared<net::HttpClient>();
    AssetManager assets{folder.path(), client};
    std::vector<QString> errors;

    void SetUp() override {
        // The sink captures this fixture; TearDown() clears it while errors still exists.
        Debug::SetErrorSink([this](const QString& line) { errors.push_back(line); });
        const QByteArray png = PngBytes();
        // The bytes are captured by value because the handler runs long after SetUp() has
        // returned.
        server->Handle([png](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/missing.png") {
                response.status = 404;
            } else if (request.path.ends_with(".txt") || request.path == "/fake.png") {
                // These replies succeed with status 200, so only decoding them can tell that they
                // are no pictures, even when the address ends in .png.
                response.set_content("<html>not a picture</html>", "text/html");
            } else {
                response.set_content(png.toStdString(), "image/png");
            }
        });
    }
    void TearDown() override { Debug::SetErrorSink({}); }

    struct Outcome {
        AssetManager::Result picture;
        bool failed = false;
        bool ended = false;
    };
    Outcome Load(const QString& url) {
        // Shared with the callbacks, so one that comes after a timed-out wait still writes to a
        // living object.
        auto outcome = std::make_shared<Outcome>();
        rx::Disposable sub = assets.LoadAsset(url).Subscribe(
            [outcome](const AssetManager::Result& r) { outcome->picture = r; },
            [outcome](rx::Error) { outcome->failed = outcome->ended = true; }, [outcome] { outcome->ended = true; });
        EXPECT_TRUE(test::WaitFor([&] { return outcome->ended; }));
        // The load can end before its file is on disk; looking at the folder without this wait
        // would be a race.
        assets.WaitForWrites();
        return *outcome;
    }
    // A Data folder that doesn't exist yet gives an empty list.
    QStringList CachedFiles() { return QDir(folder.path() + "/Data").entryList(QDir::Files); }
};

TEST_F(AssetManagerTest, TheFirstLoadDownloadsAndStoresALaterOneReadsTheFile) {
    const QString url = server->Url("/logo.png?v=2");
    const Outcome first = Load(url);
    ASSERT_TRUE(first.picture);
    EXPECT_FALSE(first.picture->Image.isNull());
    // The file name is made from the full address, query included, while the extension comes
    // without the query.
    EXPECT_EQ(CachedFiles(), QStringList{AssetManager::GetFileName(url, ".png")});

    const Outcome second = Load(url);
    ASSERT_TRUE(second.picture);
    // A local RequestUrl and an unchanged request count show that the second picture came from
    // disk.
    EXPECT_TRUE(second.picture->RequestUrl.isLocalFile());
    EXPECT_EQ(second.picture->Data, first.picture->Data);
    EXPECT_EQ(server->RequestCount(), 1u);
}

TEST_F(AssetManagerTest, OnlyWhatDecodesAsAPictureIsKept) {
    for (const char* path : {"/missing.png", "/fake.png", "/page.txt"}) {
        const Outcome outcome = Load(server->Url(path));
        EXPECT_TRUE(outcome.failed) << path;
    }
    EXPECT_TRUE(CachedFiles().isEmpty());
    Load(server->Url("/fake.png"));
    // Three requests from the loop and one more here: failures aren't remembered.
    EXPECT_EQ(server->RequestCount(), 4u) << "a failed address is asked again";
}

// On a full disk the picture is still shown and the failure logged; an empty file kept in its
// place would stand for the picture from then on.
TEST_F(AssetManagerTest, APictureThatFindsNoRoomIsShownLoggedAndNotKept) {
    Outcome outcome;
    {
        // Lives only for the load. Load() waits for the writes inside this block, so the write
        // surely meets the full disk, and the folder is writable again before the checks.
        const testing::NoRoomToWrite full;
        outcome = Load(server->Url("/logo.png"));
    }
    ASSERT_TRUE(outcome.picture);
    EXPECT_FALSE(outcome.picture->Image.isNull());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("Failed to write asset out to ")) << errors[0].toStdString();
    EXPECT_TRUE(CachedFiles().isEmpty());
}

// A subscriber that throws on a downloaded picture must not unwind into the HTTP client: the
// failure is logged, the subscriber gets no picture instead and the load still ends.
TEST_F(AssetManagerTest, ASubscriberThatThrowsOnADownloadIsLoggedAndGetsNoPicture) {
    std::vector<bool> received;
    bool ended = false;
    rx::Disposable sub = assets.LoadAsset(server->Url("/logo.png"))
                             .Subscribe(
                                 [&](const AssetManager::Result& picture) {
                                     // Records whether a picture came before throwing, so the
                                     // first call leaves true and the null that follows leaves
                                     // false.
                                     received.push_back(picture != nullptr);
                                     if (picture) {
                                         throw std::runtime_error("the screen is gone");
                                     }
                                 },
                                 [&](rx::Error) { ended = true; }, [&] { ended = true; });
    ASSERT_TRUE(test::WaitFor([&] { return ended; }));
    assets.WaitForWrites();
    EXPECT_EQ(received, (std::vector<bool>{true, false}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "Failed to call LoadAsset. WebRequest returned, but threw an exception attempting to call "
              "OnNext: the screen is gone");
}

// Which addresses pass is the address check's own test; here, that a refused one asks nothing.
TEST_F(AssetManagerTest, AddressesOtherThanHttpAndHttpsAreRefused) {
    for (const QString& url : {QStringLiteral("file:///etc/passwd"), QStringLiteral("not an address")}) {
        // Each address must log exactly one line, so the first one's line is dropped before the
        // second.
        errors.clear();
        const Outcome outcome = Load(url);
        // A refusal is no error to the subscriber: the load completes with a null picture, and
        // only the log tells why.
        EXPECT_TRUE(outcome.ended && !outcome.failed && !outcome.picture) << url.toStdString();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].startsWith("AssetManager LoadAsset: Could not load asset for URL: " + url));
    }
    EXPECT_EQ(server->RequestCount(), 0u);
}

TEST_F(AssetManagerTest, ADisposedLoadAbortsAndWritesNothing) {
    // With replies held back the request is surely still open when the subscription is disposed.
    server->HoldReplies();
    rx::Disposable sub = assets.LoadAsset(server->Url("/slow.png")).Subscribe([](const AssetManager::Result&) {});
    // Disposing earlier could cancel the load before it reached the server, and the test would
    // show nothing about aborting.
    ASSERT_TRUE(test::WaitFor([&] { return server->RequestCount() == 1; }));
    sub.Dispose();
    server->ReleaseReplies();
    const QString other = server->Url("/other.png");
    // A second load to its end, with its wait for writes, gives the first one's released reply a
    // chance to leave a file if it were going to.
    ASSERT_TRUE(Load(other).picture);
    EXPECT_EQ(CachedFiles(), QStringList{AssetManager::GetFileName(other, ".png")});
}

TEST(AssetManagerNames, FileNamesAreTheDigestAndAPlainExtension) {
    const QString name = AssetManager::GetFileName("https://cdn.example.com/a/b", "");
    EXPECT_EQ(name.size(), 32);
    EXPECT_EQ(name, name.toUpper());
    // Letter case and query are part of the digest, so addresses differing only there don't share
    // a file.
    EXPECT_NE(AssetManager::GetFileName("https://x/A.png", ".png"),
              AssetManager::GetFileName("https://x/a.png", ".png"));
    EXPECT_NE(AssetManager::GetFileName("https://x/a.jpg?v=1", ".jpg"),
              AssetManager::GetFileName("https://x/a.jpg?v=2", ".jpg"));

    // The extension keeps its case and drops the query. A dot in a folder name doesn't count, and
    // an ending with escaped slashes, backslashes or nothing after the dot gives an empty
    // extension, which keeps separators out of the file name.
    const std::vector<std::pair<QString, QString>> extensions{
        {"https://x/logo.png?v=2", ".png"},  {"https://x/photo.JPG", ".JPG"},
        {"https://x/dir.d/noextension", ""}, {"https://x/a.png%2F..%2F..%2Fevil", ""},
        {"https://x/a.p\\..\\..\\evil", ""}, {"https://x/a.", ""},
    };
    for (const auto& [url, extension] : extensions) {
        EXPECT_EQ(AssetManager::GetFileExtension(url), extension) << url.toStdString();
    }
}

}  // namespace
}  // namespace varnholm
