/*
 * Checks the path from a named configuration resource to the screen or element it sets up. A
 * screen's config names its presenter type, which the ViewManager resolves through getPresenter to
 * a page built in the scene harness; the page gets the loaded config in OnInit and is pushed on
 * the stack. For elements the config itself names a template, instantiates it under a parent and
 * is handed to the component inside. Failures show up either as a null result with a logged
 * warning or as InvalidConfigCast when config and screen do not fit.
 */
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/ConfigurablePresenter.h"
#include "shell/screens/ElementConfig.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QQmlEngine>

namespace varnholm {

// Declared ahead because the config refers to the page while the page's base class takes the
// config as its template argument.
class LoungeLandingPage;

/// A screen configuration read from the lounge landing page's resource.
class LoungeLandingConfig : public PresenterConfig {
public:
    // The resource read when Load is given no name, and also the name by which AddPresenter finds
    // this type once it is registered.
    static constexpr const char* ConfigName = "LoungeStoresConfiguration";
    varnholm::PresenterType PresenterType() const override;
    void Init() override { ++initialised; }

    QString serviceIcon;
    int initialised = 0;

protected:
    // A missing key gives an undefined value, whose toString is an empty string, so an absent icon
    // raises no error here.
    void ReadValues(const QJsonObject& values) override { serviceIcon = values.value("ServiceIcon").toString(); }
};

/// The same resource read as another configuration type.
class OtherConfig : public PresenterConfig {
public:
    static constexpr const char* ConfigName = "PreOrderStoresConfiguration";
    varnholm::PresenterType PresenterType() const override;
};

class LoungeLandingPage : public ConfigurablePresenter<LoungeLandingConfig> {
    Q_OBJECT

public:
    LoungeLandingPage() { SetAnalyticsName(QStringLiteral("Lounge landing")); }
    std::shared_ptr<LoungeLandingConfig> received;

protected:
    // Keeping the pointer lets a test tell whether this was reached: it stays null when the config
    // is rejected earlier.
    void OnInit(const std::shared_ptr<LoungeLandingConfig>& config) override { received = config; }
};

/// A plain screen that takes no configuration.
class PlainPage : public Presenter {
    Q_OBJECT

public:
    PlainPage() { SetAnalyticsName(QStringLiteral("Plain")); }
};

// Defined only here because staticMetaObject needs the complete page class.
varnholm::PresenterType LoungeLandingConfig::PresenterType() const {
    return &LoungeLandingPage::staticMetaObject;
}

// Points at a page without configuration support, which lets a test ask the manager for a config
// its screen cannot take.
varnholm::PresenterType OtherConfig::PresenterType() const {
    return &PlainPage::staticMetaObject;
}

/// A tile element that keeps the configuration it was built with.
class TileElementConfig : public ElementConfig {
public:
    QString TemplateName() const override { return QStringLiteral("shell/ConfiguredTile"); }
};

class TileElement : public ConfigurableElement<TileElementConfig> {
    Q_OBJECT

public:
    std::shared_ptr<TileElementConfig> received;

protected:
    void OnInit(const std::shared_ptr<TileElementConfig>& config) override { received = config; }
};

namespace {

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() {
        // Types are compared by the address of their meta object, and a type that matches neither
        // page gives null.
        manager->SetEnvironment({.getPresenter = [this](PresenterType type) -> IPresenter* {
            if (type == &LoungeLandingPage::staticMetaObject) {
                return lounge;
            }
            return type == &PlainPage::staticMetaObject ? plain : nullptr;
        }});
        manager->RegisterPresenterConfig<LoungeLandingConfig>();
        manager->RegisterPresenterConfig<OtherConfig>();
    }

    // Comes first because the clock and both pages below are obtained from it.
    testing::SceneHarness harness;
    ManagerRegistry registry{harness.Clock()};
    std::shared_ptr<ViewManager> manager = std::make_shared<ViewManager>(harness.Clock());
    LoungeLandingPage* lounge = harness.NewObject("Lounge")->AddComponent<LoungeLandingPage>();
    PlainPage* plain = harness.NewObject("Plain")->AddComponent<PlainPage>();
};

TEST_F(ConfigTest, ALoadedConfigurationHasItsResourceValuesAndTemplatePath) {
    const auto config = Config::Load<LoungeLandingConfig>();  // named after the type
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->serviceIcon, "shopping/lounge-icon");
    // One load runs Init exactly once.
    EXPECT_EQ(config->initialised, 1);
    EXPECT_EQ(config->TemplatePath(), "screens/LoungeLandingPage");

    harness.ExpectWarning("NoSuchConfiguration");
    test::LogCapture log;
    EXPECT_EQ(Config::Load<LoungeLandingConfig>(QStringLiteral("NoSuchConfiguration")), nullptr);
    EXPECT_EQ(log.Matching("NoSuchConfiguration").size(), 1);
}

TEST_F(ConfigTest, TheManagerHandsTheScreenItsConfigurationBeforeItPushesIt) {
    IPresenter* pushed = manager->AddPresenter(QStringLiteral("LoungeStoresConfiguration"));
    EXPECT_EQ(pushed, lounge);
    ASSERT_NE(lounge->received, nullptr);
    EXPECT_EQ(lounge->received->serviceIcon, "shopping/lounge-icon");
    EXPECT_EQ(manager->TopPresenterOnStack(), lounge);

    harness.ExpectWarning("Unregistered");
    test::LogCapture log;
    EXPECT_EQ(manager->AddPresenter(QStringLiteral("Unregistered")), nullptr);
    EXPECT_EQ(log.Matching("Unregistered").size(), 1);
}

TEST_F(ConfigTest, AConfigurationOfTheWrongTypeFailsBeforeTheScreenSeesIt) {
    // A screen given another type's configuration, and a screen that takes none.
    EXPECT_THROW(lounge->Init(std::static_pointer_cast<PresenterConfig>(Config::Load<OtherConfig>())),
                 InvalidConfigCast);
    // The type check fails before OnInit is called, so nothing was stored.
    EXPECT_EQ(lounge->received, nullptr);
    // The same exception on the manager's path must leave before the push, or a screen without its
    // configuration would stay on the stack.
    EXPECT_THROW(manager->AddPresenter<OtherConfig>(), InvalidConfigCast);
    EXPECT_TRUE(manager->PresenterStack().empty());
}

TEST_F(ConfigTest, ElementsAreBuiltFromTheirTemplateAndInitialisedWithTheirConfiguration) {
    // Registered before the first Instantiate, so that QML can create the type by name from
    // version 1.0 of this module.
    qmlRegisterType<TileElement>("Varnholm.ShellTests", 1, 0, "TileElement");
    auto config = std::make_shared<TileElementConfig>();
    scene::SceneObject* parent = harness.NewObject("Tiles");
    // Holding the scope counts as one usage of the template cache. The count goes to 1 here and
    // back to 0 on Dispose, however many elements were instantiated in between.
    rx::Disposable scope = ElementConfig::InstantiationContext();
    const auto cache = registry.Find<ElementConfig::TemplateCache>();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->Usages(), 1);
    scene::SceneObject* first = config->Instantiate(parent);
    scene::SceneObject* second = config->Instantiate(parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Parent(), parent);
    // Both elements hold the very same config object and not copies, so a change to it would be
    // seen by both.
    EXPECT_EQ(first->GetComponent<TileElement>()->received, config);
    EXPECT_EQ(second->GetComponent<TileElement>()->received, config);
    scope.Dispose();
    EXPECT_EQ(cache->Usages(), 0);

    harness.ExpectWarning("NoSuchTile");
    class MissingTile : public ElementConfig {
    public:
        QString TemplateName() const override { return QStringLiteral("shell/NoSuchTile"); }
    };
    // A template that cannot be found gives null and a warning, not an exception, so callers have
    // to check the result.
    EXPECT_EQ(std::make_shared<MissingTile>()->Instantiate(parent), nullptr);
}

}  // namespace
}  // namespace varnholm

#include "ConfigTest.moc"
