/*
 * Checks that a label writes the text of its localisation key into the text element beside it, and
 * rewrites it when the key or the translations change. The fixture connects a real
 * LocalizationManager to a package held in memory. Build makes the object, and Deliver pushes a
 * translation set through the manager, which ends in the package's merged map. The manager is
 * placed in the registry and given one frame before a label exists.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace varnholm {
namespace {

/// English texts whose fetched data is a JSON object of keys and texts.
class MergingPackage : public LocalizationPackage {
public:
    std::map<QString, QString> texts{{"Generic.Button.Ok", "Fine"}, {"Generic.Button.Cancel", "Cancel"}};
    // Goes up with each delivery, so a reader can notice changed texts without comparing them.
    std::uint64_t revision = 0;
    QString LoadedLanguageCode() const override { return QStringLiteral("en"); }
    QString DeviceLanguageCode() const override { return QStringLiteral("en"); }
    std::optional<QString> Text(const QString& key) const override {
        const auto found = texts.find(key);
        // An unknown key gives no value rather than an empty text, which is what lets the label
        // fall back to showing the key itself.
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    std::uint64_t Revision() const override { return revision; }
    void ChangeLanguage(const QString&) override {}
    void AppendLanguageData(const QString& data) override {
        ++revision;
        // Data that is not a JSON object parses to an empty object: the texts stay as they are,
        // although the revision has already risen.
        const QJsonObject object = QJsonDocument::fromJson(data.toUtf8()).object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Overwrites or adds single keys and keeps the rest, so a delivery holding just the Ok
            // text leaves "Cancel" in place.
            texts[it.key()] = it.value().toString();
        }
    }
};

class LocalizedTextLabelTest : public ::testing::Test {
protected:
    LocalizedTextLabelTest() {
        registry_.Place(manager_);
        manager_->OnFrame();
    }

    /// A label on its own text element, created with `key`.
    LocalizedTextLabel* Build(const QString& key) {
        scene::SceneObject* object = harness_.NewObject(QStringLiteral("Label"));
        // Kept for the assertions; a second Build in one test would make this point to the newer
        // element.
        element_ = object->AddComponent<widgets::TextElement>();
        auto* label = object->AddComponent<LocalizedTextLabel>();
        label->SetLocalizedKey(key);
        harness_.RunFrames(1);
        return label;
    }

    /// A newer English translation set, as the translations repository delivers it.
    void Deliver(int version, const QString& data) {
        auto set = std::make_shared<LocalizedStringData>();
        set->LanguageCode = SupportedAppLanguage::English;
        set->Version = version;
        set->Data = data;
        const TranslationSets sets{set};
        manager_->UpdateLocalizationData(&sets);
    }

    // Must stay above manager_, whose initialiser uses it; registry_ likewise needs harness_ to be
    // built first.
    MergingPackage package_;
    testing::SceneHarness harness_{QSize(375, 667), QUrl(QStringLiteral("qrc:/templates/"))};
    ManagerRegistry registry_{harness_.Clock()};
    std::shared_ptr<LocalizationManager> manager_ = std::make_shared<LocalizationManager>(package_);
    widgets::TextElement* element_ = nullptr;
};

TEST_F(LocalizedTextLabelTest, FollowsItsKeyAndEveryMergedTranslation) {
    LocalizedTextLabel* label = Build(QStringLiteral("Generic.Button.Ok"));
    EXPECT_EQ(element_->Text(), "Fine");

    Deliver(3, R"({"Generic.Button.Ok":"All right"})");
    EXPECT_EQ(element_->Text(), "All right");

    // No frame runs between a key change and its check, so the new text has to be written at once.
    label->SetLocalizedKey(QStringLiteral("Generic.Button.Cancel"));
    EXPECT_EQ(element_->Text(), "Cancel");
    label->SetLocalizedKey(QStringLiteral("Missing.Key"));
    EXPECT_EQ(element_->Text(), "Missing.Key");
    label->SetLocalizedKey(QString());
    EXPECT_EQ(element_->Text(), "");
    EXPECT_EQ(label->LocalizedText().Value(), "");
}

TEST_F(LocalizedTextLabelTest, CapitalisesOnRequestAndLeavesALiteralAloneWhileUpdatingIsOff) {
    LocalizedTextLabel* label = Build(QStringLiteral("Generic.Button.Ok"));
    label->SetCapitalize(true);
    EXPECT_EQ(element_->Text(), "Fine") << "capitalising takes effect at the next renewal";
    EXPECT_EQ(label->UpdateText(), "FINE");
    EXPECT_EQ(element_->Text(), "FINE");

    // Turning updating off stops writes to the element only. The label still follows its key and
    // the deliveries, and still capitalises, so its own value ends as "NEVER MIND" while the
    // element keeps "Gate 12".
    label->updatingEnabled = false;
    element_->SetText(QStringLiteral("Gate 12"));
    label->SetLocalizedKey(QStringLiteral("Generic.Button.Cancel"));
    Deliver(4, R"({"Generic.Button.Cancel":"Never mind"})");
    EXPECT_EQ(element_->Text(), "Gate 12");
    EXPECT_EQ(label->LocalizedText().Value(), "NEVER MIND");
}

}  // namespace
}  // namespace varnholm
