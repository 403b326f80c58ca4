/*
 * Runs the whole app through three days on one data folder: a first run that saves, a day on which
 * writes fail, and a day that reads what is left. FilesIn photographs the folder before and after
 * the bad day, while ErrorLines collects the log from every start after the first. The fault
 * object lives in an inner block, so it is destroyed before the second snapshot and the last
 * start. The same test runs once per kind of fault.
 */
#include "app/AppSettings.h"
#include "shell/util/Debug.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

/// Every file under `folder` with its content.
std::map<QString, QByteArray> FilesIn(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        QFile file(each.next());
        // Keys are relative, so a file at sub/a.json inside the folder is listed as "sub/a.json"
        // and two snapshots compare by name. A file that cannot be opened is still listed, with
        // "?" as its content.
        files[QDir(folder).relativeFilePath(file.fileName())] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return files;
}

/// The app's error lines, from whichever thread writes them.
class ErrorLines {
public:
    ErrorLines() {
        // The sink keeps a pointer to this object, which therefore must stay where it was built;
        // the mutex member already forbids copying and moving it.
        Debug::SetErrorSink([this](const QString& line) {
            const std::lock_guard lock(mutex_);
            lines_.append(line);
        });
    }
    // The sink is cleared before the members go, so later lines do not reach a destroyed list.
    ~ErrorLines() { Debug::SetErrorSink({}); }
    QStringList Matching(const QString& text) const {
        const std::lock_guard lock(mutex_);
        return lines_.filter(text);
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

/// A day at the airport that saves what it can: the welcome passed, a login, the departures.
void UseTheApp(AppDriver& app, bool firstRun) {
    // A failed ASSERT in a helper ends the helper only; the calling test runs on from the next
    // line.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    if (firstRun) {
        ASSERT_TRUE(app.TapText("Continue to the app"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    }
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("DEPARTURES"); }))
        << "the flights screen does not work; shown: " << app.VisibleTexts().join(" | ").toStdString();
    app.Back();
}

using FolderFault =
    std::variant<std::monostate, std::unique_ptr<testing::ReadOnlyFolder>, std::unique_ptr<testing::NoRoomToWrite>>;

struct Case {
    const char* name;
    std::function<FolderFault(const QString& folder)> start;
};

class DataFolderJourney : public ::testing::TestWithParam<Case> {};

// The second day runs on a data folder that takes no writes: the app says so in its log, works on,
// and what the first day saved is still whole on the third.
TEST_P(DataFolderJourney, AFolderThatTakesNoWritesIsLoggedAndLeavesAWorkingAppAndWholeFiles) {
    AppDriver app(WholeApp{.firstRun = true});
    const QString folder = app.GetApp().GetOptions().settings.dataFolder;
    UseTheApp(app, true);
    app.Stop();
    const std::map<QString, QByteArray> saved = FilesIn(folder);
    ASSERT_FALSE(saved.empty()) << "the first day saved nothing";

    // Created after the first day, so only errors from here on count.
    const ErrorLines errors;
    {
        // The fault needs a name to live until the end of the block, past Stop() and the last
        // writes.
        const FolderFault fault = GetParam().start(folder);
        app.Start();
        EXPECT_FALSE(app.Shows("Continue to the app")) << "the saved first run was not read";
        UseTheApp(app, false);
        app.Stop();  // the writes still queued are tried now
    }
    EXPECT_FALSE(errors.Matching("Could not save").isEmpty()) << "the failed saves were not logged";
    const std::map<QString, QByteArray> after = FilesIn(folder);
    for (const auto& [name, text] : saved) {
        // A file that vanished compares as "(gone)", so it fails with its name instead of throwing
        // from at().
        EXPECT_EQ(after.count(name) ? after.at(name) : QByteArray("(gone)"), text) << name.toStdString() << " changed";
    }
    // The loop above cannot see added files, such as a half-written temporary one; this one does.
    for (const auto& [name, text] : after) {
        EXPECT_TRUE(saved.count(name)) << name.toStdString() << " is new, " << text.size() << " bytes";
    }

    app.Start();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows("Continue to the app"));
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    EXPECT_TRUE(app.TapText("Flights"));
}

// The last lambda turns each case's name into the end of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderJourney,
    ::testing::Values(
        Case{"ReadOnly",
             [](const QString& folder) { return FolderFault(std::make_unique<testing::ReadOnlyFolder>(folder)); }},
        Case{"Full", [](const QString&) { return FolderFault(std::make_unique<testing::NoRoomToWrite>()); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnholm
