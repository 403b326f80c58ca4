#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

// Every view model the running app can show has a template that loads with all its parts (the web
// page control among them, hence its name: it runs with the web engine's sanitizer settings): a
// missing required reference or a QML error fails here rather than on a traveller's screen.
TEST(ViewMappingsJourney, EveryRegisteredViewModelsTemplateBuildsWebPagesIncluded) {
    AppDriver app(WholeApp{});
    const auto mappings = app.GetApp().Navigation().ViewFactory().Mappings();
    ASSERT_FALSE(mappings.empty());
    scene::Scene& scene = app.GetApp().GetScene();
    for (const auto& [type, path] : mappings) {
        QString error;
        scene::SceneObject* built = scene.GetTemplates().Instantiate(path, scene.Root(), &error);
        EXPECT_NE(built, nullptr) << path.toStdString() << " (" << type.name() << "): " << error.toStdString();
        if (built) {
            built->Destroy();
        }
    }
    app.Settle();
    std::printf("%zu view mappings built\n", mappings.size());
}

}  // namespace
}  // namespace varnholm
