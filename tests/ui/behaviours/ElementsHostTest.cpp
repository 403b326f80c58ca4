/*
 * Checks that a host object turns its list of element configurations into child objects, once and
 * in list order. Building waits until the host is active, so each test switches the host off, adds
 * the component, fills the list and only then switches it on. Frames must settle before the
 * children can be counted.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/behaviours/ElementsHost.h"

namespace varnholm {
namespace {

/// An element built from one of the kit's plain templates.
class TemplateElement : public ElementConfig {
public:
    explicit TemplateElement(QString name) : name_(std::move(name)) {}
    QString TemplatesFolder() const override { return QStringLiteral("controls/"); }
    QString TemplateName() const override { return name_; }

private:
    QString name_;
};

/// A label element set up by one of the app's configuration resources.
class ConfiguredLabel : public ElementConfig {
public:
    static constexpr const char* ConfigName = "PreOrder";
    QString TemplatesFolder() const override { return QStringLiteral("controls/"); }
    // Uses the same template as a plain label, so a different object name must come from the
    // resource and not from the template.
    QString TemplateName() const override { return QStringLiteral("LabelControl"); }
};

class ElementsHostTest : public testing::ControlKitFixture {};

TEST_F(ElementsHostTest, BuildsEachElementInOrderOnceWhenFirstActive) {
    scene::SceneObject* host = harness_.NewObject(QStringLiteral("Host"));
    // Switched off before the component is added; otherwise the build could start with an empty
    // list.
    host->SetActive(false);
    auto* elements = host->AddComponent<ElementsHost>();
    // The null entry is skipped without leaving a gap: four entries give three children, and the
    // button becomes child 1.
    elements->Elements = {std::make_shared<TemplateElement>(QStringLiteral("LabelControl")), nullptr,
                          std::make_shared<TemplateElement>(QStringLiteral("ButtonControl")),
                          std::make_shared<TemplateElement>(QStringLiteral("LabelControl"))};
    harness_.Settle();
    EXPECT_EQ(host->ChildCount(), 0);

    host->SetActive(true);
    harness_.Settle();
    ASSERT_EQ(host->ChildCount(), 3);
    EXPECT_EQ(host->Child(0)->Name(), QStringLiteral("LabelControl"));
    EXPECT_EQ(host->Child(1)->Name(), QStringLiteral("ButtonControl"));
    EXPECT_EQ(host->Child(2)->Name(), QStringLiteral("LabelControl"));
    // The shared look-up is closed again.
    const auto cache = registry_.Find<ElementConfig::TemplateCache>();
    // Passes both when no cache was ever registered and when one exists that nobody uses any more.
    EXPECT_TRUE(!cache || cache->Usages() == 0);

    // Shown again, it builds nothing more.
    host->SetActive(false);
    // Off and on again without clearing the list; a second build would bring the count to six.
    host->SetActive(true);
    harness_.Settle();
    EXPECT_EQ(host->ChildCount(), 3);
}

TEST_F(ElementsHostTest, AnElementFromAResourceTakesTheResourcesName) {
    scene::SceneObject* host = harness_.NewObject(QStringLiteral("Host"));
    host->SetActive(false);
    auto* elements = host->AddComponent<ElementsHost>();
    elements->Elements = {Config::Load<ConfiguredLabel>(QStringLiteral("Lounges")),
                          std::make_shared<TemplateElement>(QStringLiteral("ButtonControl"))};
    host->SetActive(true);
    harness_.Settle();
    ASSERT_EQ(host->ChildCount(), 2);
    // The name is the one given to Load, while the button built without a resource keeps its
    // template's name.
    EXPECT_EQ(host->Child(0)->Name(), QStringLiteral("Lounges"));
    EXPECT_EQ(host->Child(1)->Name(), QStringLiteral("ButtonControl"));
}

}  // namespace
}  // namespace varnholm
