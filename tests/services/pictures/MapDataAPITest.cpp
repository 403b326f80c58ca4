/*
 * Checks how the map API fetches its endpoint set, retries and shares it, and how a sprite sheet
 * finds an icon by name. EndpointCalls stands in for the network: each subscription to its source
 * parks an emitter, and the test then fails or answers the newest one. No timing is involved, so
 * each step's effect can be checked right after the call.
 */
#include "services/pictures/MapDataAPI.h"

#include "services/pictures/SpriteSheetData.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

/// The endpoint call: each attempt waits until the test answers or fails it.
struct EndpointCalls {
    // One emitter for each subscription, so the size is the number of attempts made.
    std::vector<rx::Emitter<std::shared_ptr<MapEndpoints>>> attempts;
    MapDataAPI::EndpointsSource Source() {
        // The source captures this object, so it must outlive the API that holds it.
        return [this] {
            return rx::Observable<std::shared_ptr<MapEndpoints>>::Create([this](auto out) {
                attempts.push_back(out);
                return rx::Disposable();
            });
        };
    }
    // Needs a waiting attempt. A retry adds its emitter during the call, so the next Fail() or
    // Answer() reaches the new attempt.
    void Fail() { attempts.back().OnError(std::make_exception_ptr(std::runtime_error("down"))); }
    void Answer(std::optional<std::vector<QString>> sheets) {
        auto set = std::make_shared<MapEndpoints>();
        set->basemap = "https://map.example/base";
        set->spriteSheets = std::move(sheets);
        attempts.back().OnNext(set);
        attempts.back().OnCompleted();
    }
};

TEST(MapDataAPITest, TheSetIsFetchedOnceAndWaitingCallersGetItWhenItArrives) {
    EndpointCalls calls;
    MapDataAPI map(calls.Source());
    // The outer optional tells whether anything arrived, the inner one whether there is a sheet.
    std::optional<std::optional<QString>> icons;
    rx::Disposable early = map.GetIconsSpriteSheet().Subscribe([&](const auto& sheet) { icons = sheet; });
    calls.Fail();
    calls.Fail();
    // The first attempt and two retries; the early caller has seen none of the failures.
    ASSERT_EQ(calls.attempts.size(), 3u);
    calls.Answer(std::vector<QString>{"https://map.example/icons", "https://map.example/other"});
    EXPECT_EQ(icons, std::optional<QString>("https://map.example/icons"));

    std::optional<QString> basemap;
    // Disposed at once, so the address must come during Subscribe(), from the set already held.
    map.GetBasemapUrl().Subscribe([&](const QString& url) { basemap = url; }).Dispose();
    EXPECT_EQ(basemap, "https://map.example/base");
    EXPECT_EQ(calls.attempts.size(), 3u);
}

TEST(MapDataAPITest, AnEmptyListGivesNoSheetAMissingOneAndThreeFailuresAnError) {
    for (const int run : {0, 1, 2}) {
        EndpointCalls calls;
        MapDataAPI map(calls.Source());
        std::optional<std::optional<QString>> icons;
        bool failed = false;
        rx::Disposable sub = map.GetIconsSpriteSheet().Subscribe([&](const auto& sheet) { icons = sheet; },
                                                                 [&](rx::Error) { failed = true; });
        // An empty list is a valid answer without a sheet, a missing list is an error, and a third
        // failure ends the retries.
        if (run == 0) {
            calls.Answer(std::vector<QString>{});
            ASSERT_TRUE(icons.has_value());
            EXPECT_FALSE(icons->has_value());
        } else if (run == 1) {
            calls.Answer(std::nullopt);
            EXPECT_TRUE(failed);
        } else {
            calls.Fail();
            calls.Fail();
            calls.Fail();
            EXPECT_EQ(calls.attempts.size(), 3u);
            EXPECT_TRUE(failed);
        }
    }
}

TEST(SpriteSheetDataTest, ASheetMapReadsItsFramesAndCutsIconsByName) {
    // The second frame has no rectangle and must not make the reading fail.
    const auto map = json::FromJson<SpriteMapData>(
        R"({"frames":[{"filename":"parking-p1","frame":{"x":10,"y":20,"w":32,"h":16}},{"filename":"wc"}]})");
    SpriteSheetData sheet{map, QByteArrayLiteral("png bytes")};
    const std::optional<SpriteModel> icon = sheet.Icon("parking-p1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->SpriteCoordinates, (SpriteRect{10, 20, 32, 16}));
    // Icon() hands out the whole sheet's bytes with the rectangle; nothing is cut out of the
    // picture here.
    EXPECT_EQ(icon->SpriteData, "png bytes");
    EXPECT_FALSE(sheet.Icon("missing"));
}

}  // namespace
}  // namespace varnholm
