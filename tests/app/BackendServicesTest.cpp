/*
 * Starts the app's services from the settings of a sandbox backend and checks them from outside.
 * One test reads the newsroom configuration and then inspects the requests the sandbox recorded;
 * the other ends the services and starts them again to see what was saved.
 */
#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/time/Clock.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "tests/support/MemorySecureStore.h"
#include "tests/support/WaitFor.h"
#include "tools/sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <map>

namespace varnholm {
namespace {

using testing::MemorySecureStore;

// The services as the app builds them from the sandbox's settings file.
class BackendServicesTest : public ::testing::Test {
protected:
    // EXPECT_TRUE is used because ASSERT_TRUE returns from the function, which a constructor does
    // not allow. After a failed load value_or supplies default settings, so an empty result is not
    // dereferenced.
    BackendServicesTest() {
        QString error;
        const auto loaded = AppSettings::Load(sandbox_.SettingsPath(), error);
        EXPECT_TRUE(loaded) << error.toStdString();
        settings_ = loaded.value_or(AppSettings{});
    }

    // Each call gets a new secure store but the same settings, so whatever survives a restart was
    // not carried by the secure store.
    std::unique_ptr<BackendServices> Start() {
        return std::make_unique<BackendServices>(BackendServices::Options{
            .settings = settings_,
            .clock = clock_,
            .languageCode = [] { return QStringLiteral("fi"); },
            .device = std::make_unique<device::DesktopDeviceServices>(device::DeviceOptions{.useTheSystem = false}),
            .secureStore = std::make_unique<MemorySecureStore>(),
        });
    }

    sandbox::Sandbox sandbox_{sandbox::Sandbox::Options{.demoPassword = "Demo-pass-1"}};
    AppSettings settings_;
    SystemClock clock_;
};

TEST_F(BackendServicesTest, ReadsTheBackendOverTheBundledAuthorityInTheLoadedLanguage) {
    auto services = Start();
    std::shared_ptr<NewsroomConfiguration> config;
    bool ended = false;
    // Declared after config and ended, which its callbacks write by reference, so it is destroyed
    // before them. Error and completion both set ended, so a failed read also ends the wait.
    rx::Disposable read = services->AppServices().newsroomConfig().Subscribe(
        [&](const std::shared_ptr<NewsroomConfiguration>& value) { config = value; }, [&](rx::Error) { ended = true; },
        [&] { ended = true; });
    ASSERT_TRUE(test::WaitFor([&] { return ended; }));
    EXPECT_NE(config, nullptr);
    // One recorded request that is both over TLS and marked fi is enough; later ones do not reset
    // the flag.
    bool finnish = false;
    for (const auto& request : sandbox_.Requests()) {
        const auto language = request.headers.find("accept-language");
        finnish = finnish || (request.secure && language != request.headers.end() && language->second == "fi");
    }
    EXPECT_TRUE(finnish) << "no backend request went out over TLS in the loaded language";
    EXPECT_TRUE(sandbox_.Faults().empty());
    EXPECT_NE(services->Api(), nullptr);
    EXPECT_NE(services->User(), nullptr);
    EXPECT_NE(services->Analytics(), nullptr);
}

TEST_F(BackendServicesTest, SavesMadeJustBeforeTheEndAreOnDiskForTheNextStart) {
    const QDateTime read = QDateTime::fromString(QStringLiteral("2026-05-04T03:02:01Z"), Qt::ISODate);
    {
        // The inner scope destroys these services before the next start, so both saves must be on
        // disk by its end.
        auto services = Start();
        ASSERT_TRUE(services->AppServices().isFirstRun());
        services->AppServices().clearFirstRun();
        services->AppServices().setNewsRead(read);
    }
    auto again = Start();
    EXPECT_FALSE(again->AppServices().isFirstRun());
    EXPECT_EQ(again->AppServices().newsRead(), read);
}

}  // namespace
}  // namespace varnholm
