/*
 * Tests the contact screen built from its template, above all when the information desk button may
 * appear. The fixture places a context with a hand-answered directory in the registry before
 * showing the template, so the screen's single read is already waiting in the fake when a test
 * starts. A test answers it, runs frames and searches the scene for texts.
 */
#include "platform/scene/SceneObject.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/contact/ContactUsPresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

/// The services directory answered by hand.
class FakeDirectory : public IServicesDirectory {
public:
    rx::Observable<ServiceList> Services() override {
        // Emits nothing by itself: the screen waits until a test calls OnNext on the stored
        // emitter.
        return rx::Observable<ServiceList>::Create([this](rx::Emitter<ServiceList> emitter) {
            reads.push_back(emitter);
            return rx::Disposable([this] { ++cancelled; });
        });
    }
    std::vector<rx::Emitter<ServiceList>> reads;
    int cancelled = 0;
};

std::shared_ptr<Service> MakeService(const QString& id) {
    auto record = std::make_shared<AirportService>();
    record->Id = id;
    record->Name = id;
    return std::make_shared<Service>(record, nullptr, Service::StoreFetchers{});
}

class ContactUsPresenterTest : public ::testing::Test, public testing::TravelFixture {
protected:
    ContactUsPresenterTest() : harness(clock) {
        auto screenContext = std::make_shared<TravelContext>(context);
        screenContext->servicesDirectory = &directory;
        screenContext->settings.infoServiceId = "svc-information-desk";
        screenContext->settings.contactPhoneNumber = "+358 20 555 0100";
        harness.Registry().Place(screenContext);
        screen = harness.ShowTemplate("screens/ContactUsPresenter");
    }
    // Runs before the members go, so the read's cancel callback, which holds a raw pointer to
    // directory, still finds it alive. A null screen means the test has already destroyed it.
    ~ContactUsPresenterTest() override {
        if (screen) {
            screen->Destroy();
        }
        harness.RunFrames(1);
    }

    testing::TravelScreenHarness harness;
    FakeDirectory directory;
    scene::SceneObject* screen = nullptr;
};

TEST_F(ContactUsPresenterTest, TheDeskButtonAppearsOnlyOnceTheDeskIsInTheDirectory) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(directory.reads.size(), 1u);
    EXPECT_EQ(harness.FindText("Show the information desk on the map", screen), nullptr);
    // The desk comes second, so it has to be found by id and not by position.
    directory.reads.back().OnNext({MakeService("svc-pharmacy"), MakeService("svc-information-desk")});
    harness.RunFrames(2);
    EXPECT_NE(harness.FindText("Show the information desk on the map", screen), nullptr);

    harness.Tap(*harness.FindText("Call customer service", screen));
    ASSERT_EQ(opened.size(), 1);
    // The spaces of the configured number are dropped and the plus sign stays.
    EXPECT_EQ(opened.front().toString(), "tel:+358205550100");
    EXPECT_EQ(screen->GetComponent<ContactUsPresenter>()->AnalyticsName(), "Contact Us");
}

TEST_F(ContactUsPresenterTest, ADirectoryWithoutTheDeskOrAnAnswerAfterTheScreenWentChangesNothing) {
    ASSERT_NE(screen, nullptr);
    directory.reads.back().OnNext({MakeService("svc-pharmacy")});
    harness.RunFrames(2);
    EXPECT_EQ(harness.FindText("Show the information desk on the map", screen), nullptr);
    screen->Destroy();
    screen = nullptr;
    harness.RunFrames(1);
    EXPECT_EQ(directory.cancelled, 1);
}

}  // namespace
}  // namespace varnholm
