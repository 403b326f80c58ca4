/*
 * Checks how fetched translations reach the language package and when the language counts as
 * settled. Sets arrive through a subject or a direct call; the one for the loaded language is
 * merged only if its version is newer than the last one applied, and listeners are then told. The
 * fake package counts merges and language changes, while a process-wide error sink collects log
 * lines for comparison. Settling the language is separate and is driven by OnFrame.
 */
#include "shell/localisation/LocalizationManager.h"
#include "shell/util/Debug.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace varnholm {
namespace {

/// A language database whose fetched data is a JSON object of keys and texts.
class JsonPackage : public LocalizationPackage {
public:
    QString code;
    std::map<QString, QString> texts{{"Generic.Button.Ok", "OK"}};
    int appended = 0;
    int languageChanges = 0;
    QString LoadedLanguageCode() const override { return code; }
    // The device language is known from the start, yet the manager does not settle on it while the
    // loaded code is empty.
    QString DeviceLanguageCode() const override { return "fi"; }
    // Both counters only grow, so a merge or a language change each give a new revision.
    std::uint64_t Revision() const override { return std::uint64_t(appended) + languageChanges; }
    std::optional<QString> Text(const QString& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    void ChangeLanguage(const QString& language) override {
        code = language;
        ++languageChanges;
    }
    void AppendLanguageData(const QString& data) override {
        ++appended;
        // Text that is not a JSON object parses to an empty one, so nothing is merged though the
        // call is still counted. Keys that are present replace old texts, and the others stay.
        const QJsonObject object = QJsonDocument::fromJson(data.toUtf8()).object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            texts[it.key()] = it.value().toString();
        }
    }
};

std::shared_ptr<const LocalizedStringData> Set(SupportedAppLanguage language, int version, QString data) {
    auto set = std::make_shared<LocalizedStringData>();
    set->LanguageCode = language;
    set->Version = version;
    set->Data = std::move(data);
    return set;
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    LocalizationManagerTest() {
        // The sink captures this, so the destructor has to remove it before the fixture and its
        // list are gone.
        Debug::SetErrorSink([this](const QString& line) { errors << line; });
    }
    ~LocalizationManagerTest() override { Debug::SetErrorSink({}); }

    JsonPackage package;
    QStringList errors;
};

TEST_F(LocalizationManagerTest, MergesOnlyNewerVersionsAndAnnouncesEachMerge) {
    package.code = "fi";
    // Version 7 of Finnish counts as already applied, so the first step below, which brings 7
    // again, changes nothing.
    LocalizationManager manager(package, SupportedAppLanguage::Unknown, {{SupportedAppLanguage::Finnish, 7}});
    rx::Subject<TranslationSets> repository;
    int fetches = 0;
    manager.Start(repository.AsObservable(), [&] { ++fetches; });
    int updates = 0;
    rx::CompositeDisposable watch;
    manager.OnLocalizationDataUpdated(watch, [&] { ++updates; });
    // English has a far higher version but is not the loaded language, so its text must not be
    // merged and its 99 must not hold back Finnish.
    const auto en = Set(SupportedAppLanguage::English, 99, R"({"Generic.Button.Ok":"Fine"})");
    struct Step {
        int version;
        int expectedUpdates;
    };
    // Starting from 7: 7 is skipped, 8 is merged, the repeated 8 is skipped, 9 is merged, and 6 is
    // skipped as older. That makes two updates, and the text from 9 remains.
    for (const Step step : {Step{7, 0}, Step{8, 1}, Step{8, 1}, Step{9, 2}, Step{6, 2}}) {
        const QString data = QStringLiteral(R"({"Generic.Button.Ok":"Selvä %1"})").arg(step.version);
        repository.OnNext({en, Set(SupportedAppLanguage::Finnish, step.version, data)});
        EXPECT_EQ(updates, step.expectedUpdates) << step.version;
    }
    // Start asks for data once; later deliveries do not trigger another fetch.
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(manager.Text("Generic.Button.Ok"), "Selvä 9");
    EXPECT_EQ(manager.Text("Missing.Key"), "Missing.Key");
    EXPECT_TRUE(errors.isEmpty());

    watch.Dispose();  // the handler is removed with its owner
    repository.OnNext({Set(SupportedAppLanguage::Finnish, 10, R"({"Generic.Button.Ok":"Selvä 10"})")});
    // Disposing of the watch ends the notification only. The manager's own subscription still
    // merges version 10.
    EXPECT_EQ(manager.Text("Generic.Button.Ok"), "Selvä 10");
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizationManagerTest, UnusableDataIsLoggedAndChangesNothing) {
    package.code = "en";
    LocalizationManager manager(package);
    manager.UpdateLocalizationData(nullptr);
    // Holds a null entry and no English set, so the search for the loaded language has to step
    // over the null and then find nothing.
    const TranslationSets onlyFinnish{nullptr, Set(SupportedAppLanguage::Finnish, 3, "{}")};
    manager.UpdateLocalizationData(&onlyFinnish);
    const TranslationSets empty{Set(SupportedAppLanguage::English, 3, "")};
    manager.UpdateLocalizationData(&empty);
    manager.UpdateLocalizationData(&empty);  // recorded as applied: the same version is skipped
    EXPECT_EQ(package.appended, 0);
    // Four calls leave two messages, and the order of the list is checked too.
    EXPECT_EQ(errors,
              (QStringList{"LocalizationManager UpdateLocalizationData: Received invalid localization data. Object was "
                           "null or had invalid language code. Skipping.",
                           "LocalizationManager UpdateCurrentlyLoadedLanguage: Language data for language code: "
                           "English was null or emtpy"}));
}

TEST_F(LocalizationManagerTest, LanguageSettlesOnTheFirstFrameWithALanguageAndTakesTheOverride) {
    LocalizationManager manager(package, SupportedAppLanguage::English);
    manager.OnFrame();
    // The loaded code is still empty, so this frame leaves the language unsettled and the next one
    // tries again.
    EXPECT_FALSE(manager.LanguageInitialized().Value());
    package.code = "fi";
    manager.OnFrame();
    EXPECT_TRUE(manager.LanguageInitialized().Value());
    // The override wins over the loaded Finnish and is written to the package in the same frame
    // that settles the language.
    EXPECT_EQ(package.code, "en");
    package.code = "fi";
    manager.OnFrame();  // once settled, never again
    // The code was set back to Finnish by hand, and a further frame does not apply the override
    // again.
    EXPECT_EQ(package.code, "fi");
}

}  // namespace
}  // namespace varnholm
