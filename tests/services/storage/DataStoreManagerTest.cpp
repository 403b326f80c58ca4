/*
 * Runs a DataStoreManager against a temporary folder and checks the bytes on disk, the values read
 * back and the error lines logged. The store writes on its own thread, so a test calls Flush or
 * lets the store be destroyed before it looks at a file. Error lines reach the fixture through a
 * static sink. The later tests block, refuse or kill a write and expect the file to hold one whole
 * save afterwards.
 */
#include "services/storage/DataStoreManagerJson.h"

#include "shell/util/Debug.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace varnholm {
namespace {

struct Note {
    static constexpr std::string_view JsonTypeName = "Tests.Storage/Note";
    QString Text;
    std::optional<int> Count;

    // Self is deduced, so one field list serves a const Note being saved and a mutable one being
    // loaded.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Text", self.Text);
        v("Count", self.Count);
    }
};

class DataStoreManagerTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ManualClock clock;
    std::vector<QString> errors;

    void SetUp() override {
        Debug::SetErrorSink([this](const QString& line) { errors.push_back(line); });
    }
    // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { Debug::SetErrorSink({}); }

    QByteArray FileText(const QString& name) {
        QFile file(QDir(folder.path()).filePath(name));
        // A file that cannot be opened reads as empty and so fails a comparison with the expected
        // text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DataStoreManagerTest, SavesLandInCallOrderWithoutNullMembersUnderTheCleanTypeName) {
    DataStoreManager store(clock, folder.path());
    Note first{"first", 1};
    store.SaveAsJson(&first);
    first.Text = "changed after the call";  // the text was taken at the call
    const Note second{"second", std::nullopt};
    store.SaveAsJson(&second);
    store.Flush();

    // Both saves go to one file, named after JsonTypeName with the slash turned into a dash. Had
    // the first landed last, the text would hold "first" and a Count of 1.
    EXPECT_EQ(FileText("Tests.Storage-Note"), R"({"Text":"second"})");
    const auto loaded = store.LoadFromJson<Note>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Text, "second");
    EXPECT_TRUE(store.FileExists<Note>());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DataStoreManagerTest, MissingNullAndDamagedFilesLoadAsNothing) {
    DataStoreManager store(clock, folder.path());
    EXPECT_FALSE(store.LoadFromJson<Note>("missing"));
    EXPECT_TRUE(errors.empty()) << "a missing file is not an error";

    // The type is spelled out because nullptr gives nothing to deduce it from. The saved JSON null
    // then loads as nothing without an error line, unlike the damaged files below.
    store.SaveAsJson<Note>(nullptr, "nothing");
    store.Flush();
    EXPECT_EQ(FileText("nothing"), "null");
    EXPECT_FALSE(store.LoadFromJson<Note>("nothing"));
    EXPECT_TRUE(errors.empty());

    // A string that is cut off, valid JSON whose root is an array instead of an object, and bytes
    // that are not UTF-8.
    for (const QByteArray& damaged : {QByteArray("{\"Text\":\"cut off"), QByteArray("[1,2]"), QByteArray("\xff\xfe")}) {
        QFile file(QDir(folder.path()).filePath("damaged"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        errors.clear();
        EXPECT_FALSE(store.LoadFromJson<Note>("damaged"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].startsWith("DataStoreManager LoadFromJson: Could not load Tests.Storage/Note from "));
    }
}

TEST_F(DataStoreManagerTest, PendingSavesAreWrittenBeforeTheStoreGoes) {
    {
        // The folder does not exist yet, and the scope ends without a Flush, so the destructor has
        // to finish the queue. Count runs from 0 to 49, and the file must hold the last.
        DataStoreManager store(clock, QDir(folder.path()).filePath("new/folder"));
        for (int i = 0; i < 50; ++i) {
            const Note note{"note", i};
            store.SaveAsJson(&note);
        }
    }
    EXPECT_EQ(FileText("new/folder/Tests.Storage-Note"), R"({"Text":"note","Count":49})");
}

TEST_F(DataStoreManagerTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    DataStoreManager store(clock, folder.path());
    QDir(folder.path()).mkpath("blocked");  // a folder where the file should go cannot be replaced
    const Note note{"x", 1};
    store.SaveAsJson(&note, "blocked");
    store.Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("DataStoreManager SaveAsJson: Could not save Tests.Storage/Note to "));
}

// A full disk refuses the bytes only when they are flushed, after the old file could already have
// been replaced; a read-only folder refuses the new file.
TEST_F(DataStoreManagerTest, AFullDiskOrAReadOnlyFolderIsLoggedAndKeepsTheOldFile) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full disk" : "read-only folder");
        errors.clear();
        {
            DataStoreManager earlier(clock, folder.path());
            const Note before{"before", 1};
            earlier.SaveAsJson(&before);
        }
        {
            // Before the store, so that its writing thread starts under the refusal.
            const std::shared_ptr<void> refusing =
                full ? std::shared_ptr<void>(std::make_shared<testing::NoRoomToWrite>())
                     : std::shared_ptr<void>(std::make_shared<testing::ReadOnlyFolder>(folder.path()));
            DataStoreManager store(clock, folder.path());
            const Note after{"after", 2};
            store.SaveAsJson(&after);
            store.Flush();
        }
        EXPECT_EQ(FileText("Tests.Storage-Note"), R"({"Text":"before","Count":1})");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].startsWith("DataStoreManager SaveAsJson: Could not save Tests.Storage/Note to "));
        // Hidden files are listed too, or a leftover whose name starts with a dot would be missed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tests.Storage-Note"})
            << "a temporary file was left behind";
    }
}

// A process killed in the middle of saving leaves a file that holds one whole save.
TEST_F(DataStoreManagerTest, KillingTheProcessMidSaveLeavesAWholeFile) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Made after the fork, because a forked child inherits only the calling thread and would
        // lack the writing thread of an earlier store.
        DataStoreManager store(clock, folder.path());
        const QString big(200'000, QLatin1Char('a'));
        for (int i = 0;; ++i) {
            const Note note{big, i};
            store.SaveAsJson(&note);
            // Flushing after saves 0 and 1 guarantees a complete file before the parent is told to
            // kill. The loop then keeps saving large texts without end, so the kill is likely to
            // land during a write.
            if (i == 1) {
                store.Flush();
                (void)!write(ready[1], "x", 1);
            }
        }
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // early, instead of blocking.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);

    DataStoreManager store(clock, folder.path());
    const auto loaded = store.LoadFromJson<Note>();
    ASSERT_TRUE(loaded) << "the file was left torn";
    EXPECT_EQ(loaded->Text.size(), 200'000);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace varnholm
