/*
 * Tests the version comparison and the update gate built on it. The fixture replaces storage,
 * network, dialog and browser with lambdas that record their calls, while the ViewManager and
 * OverlayManager are real. A test starts a gate, then decides through Answer or Fail when the
 * pending request ends, and reads the recorded dialogs, addresses and errors. The stored record
 * belongs to the fixture, so it carries over to a second gate within the same test.
 */
#include "shell/navigation/AppVersion.h"
#include "shell/navigation/ApplicationManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"
#include "tests/shell/navigation/FakePresenter.h"
#include "tests/shell/popups/FakePopup.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

TEST(AppVersionTest, ComparesComponentsAsNumbers) {
    struct Case {
        QString app;
        QString minimum;
        // Empty when the minimum cannot be read as a version, which is a different result from
        // "not below".
        std::optional<bool> below;
    };
    const Case cases[] = {
        {"2.4.1", "2.5.0", true},    {"2.4.1", "2.4.1", false},       {"2.4.1", "2.3.9", false},
        {"2.4.1", "1.9.12", false},  {"2.10.0", "2.9.0", false},      {"1.2.3.4", "1.2.3", false},
        {"1.2.3", "1.2.3.1", true},  {"1.2.3", "1.2.3.0", false},     {"2.4.1", "2.4.x", std::nullopt},
        {"2.4.1", "", std::nullopt}, {"2.4.1", "2..1", std::nullopt}, {"2.4.1", "-1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBelowMinimumVersion(c.app, c.minimum), c.below)
            << c.app.toStdString() << " vs " << c.minimum.toStdString();
    }
}

class ApplicationManagerTest : public ::testing::Test {
protected:
    ApplicationManagerTest() {
        // The sink is global and captures this fixture, so the destructor has to replace it before
        // the errors list goes away.
        Debug::SetErrorSink([this](const QString& line) { errors << line; });
        overlay->SetEnvironment({.buildView = [this](const ViewModelPtr&) {
            // The fixture owns the views and the overlay gets a bare pointer, so they stay alive
            // until the test ends.
            views.push_back(std::make_unique<QObject>());
            return views.back().get();
        }});
        // Gives the stack one screen, which the forced-update test expects to find still there
        // after Back.
        manager->AddContentPresenter(&home, false);
    }
    ~ApplicationManagerTest() override { Debug::SetErrorSink({}); }

    ApplicationManager::Environment Environment() {
        return {
            .loadStored = [this] { return stored; },
            .store = [this](const AppUpdate& record) { stored = std::make_shared<AppUpdate>(record); },
            .fetchMinimumVersion =
                [this](const QString& platform) {
                    platforms << platform;
                    return rx::Observable<std::shared_ptr<AppUpdate>>::Create(
                        [this](rx::Emitter<std::shared_ptr<AppUpdate>> emitter) {
                            // Keeps the emitter instead of answering, so the test picks the moment
                            // of the reply. A later fetch replaces it, and Answer and Fail then
                            // reach the latest request.
                            pending = std::make_shared<rx::Emitter<std::shared_ptr<AppUpdate>>>(emitter);
                            return rx::Disposable();
                        });
                },
            .makeUpdateDialog =
                [this](const UpdateDialogContent& content) {
                    dialogs.push_back(content);
                    auto dialog = std::make_shared<testing::FakeResultPopup>();
                    // A forced dialog refuses to be dismissed, which is how Back is kept from
                    // closing it.
                    dialog->allowDismiss = !content.isForced;
                    shownDialog = dialog;
                    return dialog;
                },
            .openUrl = [this](const QUrl& url) { opened << url.toString(); },
            .moveTaskToBack = [this] { ++backgrounded; },
            .text = [](const QString& key) { return "text of " + key; },
        };
    }

    // Builds a record with a fixed title and a valid https address; tests that need another
    // address change it afterwards.
    static std::shared_ptr<AppUpdate> Record(QString version, bool forced, QString description = "Please update") {
        auto record = std::make_shared<AppUpdate>();
        record->Version = std::move(version);
        record->UpdateTitle = "New version";
        record->UpdateDescription = std::move(description);
        record->UpdateUrl = "https://store.example/app";
        record->IsForced = forced;
        return record;
    }

    // Needs a running request, since pending is null before the first fetch and after each reply.
    // The emitter is moved out first, so a fetch started while the reply is handled can fill
    // pending without being overwritten or cleared here.
    void Answer(std::shared_ptr<AppUpdate> record) {
        auto emitter = std::move(pending);
        emitter->OnNext(std::move(record));
        emitter->OnCompleted();
    }

    void Fail() {
        auto emitter = std::move(pending);
        emitter->OnError(std::make_exception_ptr(std::runtime_error("offline")));
    }

    // Time stands still until a test advances it, so the retry interval is checked without
    // waiting.
    ManualClock clock;
    std::shared_ptr<ViewManager> manager = std::make_shared<ViewManager>(clock);
    std::shared_ptr<OverlayManager> overlay = std::make_shared<OverlayManager>(manager);
    testing::FakePresenter home{"Home"};
    std::vector<std::unique_ptr<QObject>> views;
    // Null means that nothing has been stored yet.
    std::shared_ptr<AppUpdate> stored;
    std::shared_ptr<rx::Emitter<std::shared_ptr<AppUpdate>>> pending;
    std::vector<UpdateDialogContent> dialogs;
    std::shared_ptr<testing::FakeResultPopup> shownDialog;
    QStringList platforms;
    QStringList opened;
    QStringList errors;
    int backgrounded = 0;
};

TEST_F(ApplicationManagerTest, StoredMinimumGatesBeforeTheNetworkAndComesBackWithTheAnswer) {
    stored = Record("2.5.0", false);
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    // With a stored minimum of 2.5.0 above the app's 2.4.1, the dialog appears during Start, while
    // the request is still unanswered.
    gate.Start();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "New version");
    EXPECT_EQ(platforms, QStringList{"Android"});
    shownDialog->CloseWith(PopupResult::Cancel);
    EXPECT_FALSE(gate.IsShowingUpdateDialog());
    // The same record arrives from the network after the user closed the dialog, and the gate
    // shows it a second time.
    Answer(Record("2.5.0", false));
    EXPECT_EQ(dialogs.size(), 2u);
}

TEST_F(ApplicationManagerTest, FailedFetchIsLoggedAndRetriedEvery30Seconds) {
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    gate.Start();
    Fail();
    EXPECT_EQ(errors, QStringList{"ApplicationVersionManager UpdateMinimumSupportedAppVersion: error: offline"});
    // The request count stays at one after 29 seconds and reaches two at exactly 30.
    clock.Advance(29s);
    EXPECT_EQ(platforms.size(), 1);
    clock.Advance(1s);
    ASSERT_EQ(platforms.size(), 2);
    // The minimum equals the app's version, so even a forced record opens no dialog, yet it is
    // stored for the next start.
    Answer(Record("2.4.1", true));
    EXPECT_TRUE(dialogs.empty());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Version, "2.4.1");
    clock.Advance(5min);
    EXPECT_EQ(platforms.size(), 2);  // nothing more once it answered
}

TEST_F(ApplicationManagerTest, ForcedUpdateCannotBeLeft) {
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    gate.Start();
    Answer(Record("3.0", true));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].isForced);
    // The dialog refuses to close, so Back is used up by it and the screen below stays on the
    // stack.
    manager->Back();
    EXPECT_TRUE(gate.IsShowingUpdateDialog());
    // Confirming opens the store page but leaves the dialog up, since the app is still too old
    // when the user returns.
    dialogs[0].onConfirm();
    EXPECT_EQ(opened, QStringList{"https://store.example/app"});
    EXPECT_TRUE(gate.IsShowingUpdateDialog());
    EXPECT_EQ(manager->PresenterStack().size(), 1u);
}

TEST_F(ApplicationManagerTest, AStoreAddressThatIsNoWebAddressOpensNothingAndIsLogged) {
    // Each address fails in its own way: empty, no scheme, markup before the scheme, a scheme
    // other than a web one, and a scheme without a host.
    for (const QString& address : {QString(), QString("store.example/app"), QString("<b>x</b>https://store.example"),
                                   QString("file:///etc/passwd"), QString("https://")}) {
        SCOPED_TRACE(address.toStdString());
        // The gate is rebuilt for each address but the fixture is not, so the lists are emptied to
        // make the counts below belong to this round alone.
        dialogs.clear();
        errors.clear();
        opened.clear();
        auto record = Record("3.0", true);
        record->UpdateUrl = address;
        ApplicationManager gate(clock, "2.4.1", overlay, Environment());
        gate.Start();
        Answer(record);
        ASSERT_EQ(dialogs.size(), 1u);
        dialogs[0].onConfirm();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(gate.IsShowingUpdateDialog());
        shownDialog->CloseWith(PopupResult::Cancel);
    }
}

TEST_F(ApplicationManagerTest, ClosingAnOptionalDialogAfterAForcedRecordArrivedShowsTheForcedOne) {
    stored = Record("2.5.0", false);
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    gate.Start();
    Answer(Record("2.6.0", true));
    EXPECT_EQ(dialogs.size(), 1u);  // one dialog at a time
    // Closing the optional dialog makes the gate look at the newest record again. That record is
    // now the forced 2.6.0, so a second dialog opens at once and the gate still counts as showing
    // one.
    shownDialog->CloseWith(PopupResult::Cancel);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(dialogs[1].isForced);
    EXPECT_TRUE(gate.IsShowingUpdateDialog());
}

TEST_F(ApplicationManagerTest, EmptyDescriptionShowsTheBuiltInTexts) {
    // The empty description replaces the title as well: the record's own "New version" is dropped
    // in favour of the built-in pair.
    stored = Record("9.0.0", false, "");
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    gate.Start();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "text of ApplicationManager.UpdateRequiredDialog.Title");
    EXPECT_EQ(dialogs[0].message, "text of ApplicationManager.UpdateRequiredDialog.Text");
}

TEST_F(ApplicationManagerTest, MalformedVersionsAreLoggedNeverFatalNowOrAtTheNextStart) {
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    gate.Start();
    // The record cannot be compared, so it adds one error and no dialog, but it is stored all the
    // same. The second gate reads it from there and brings the error count to two.
    Answer(Record("2.x", true));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(errors.size(), 1);
    ApplicationManager restarted(clock, "2.4.1", overlay, Environment());
    restarted.Start();  // the stored malformed record is read again
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(ApplicationManagerTest, QuitMovesToTheBackground) {
    ApplicationManager gate(clock, "2.4.1", overlay, Environment());
    // Works without Start: the task goes to the background and the request to quit is written to
    // the error sink.
    gate.Quit();
    EXPECT_EQ(backgrounded, 1);
    EXPECT_EQ(errors, QStringList{"Quitting the application"});
}

}  // namespace
}  // namespace varnholm
