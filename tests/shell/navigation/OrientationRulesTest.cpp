/*
 * Checks how supported orientations, screen size in pixels and density combine into the directions
 * a device may turn to. OrientationRules::For computes the rules and ApplyTo hands them to a
 * device object. The table covers single combinations, the second test moves the width across the
 * three inch limit, and the last reads the applied result back from a desktop device.
 */
#include "platform/device/desktop/DesktopScreenOrientation.h"
#include "shell/navigation/OrientationRules.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using Flags = SupportedOrientations;

TEST(OrientationRulesTest, PhonesStayUprightAndLargeDevicesMayTurn) {
    struct Case {
        const char* device;
        Flags flags;
        QSizeF pixels;
        double dpi;
        bool portrait;
        bool landscape;
    };
    const Flags every = IPresenter::kDefaultOrientations;  // portrait, landscape on large devices
    // The size that counts is the width in inches: 1080 / 480 = 2.25 is small and 1536 / 200 =
    // 7.68 is large. 600 / 200 is exactly 3 and still small. A density of 0 allows no such
    // division and falls on the small side.
    const Case cases[] = {
        {"phone, 2.25 in across", every, {1080, 2340}, 480, true, false},
        {"tablet, 7.7 in across", every, {1536, 2048}, 200, true, true},
        {"exactly 3 in counts as small", every, {600, 1000}, 200, true, false},
        {"unknown density counts as small", every, {1536, 2048}, 0, true, false},
        {"landscape only on small devices", Flags::LandscapeOnSmallDevices, {1080, 2340}, 480, false, true},
        {"landscape only on small, on a tablet", Flags::LandscapeOnSmallDevices, {1536, 2048}, 200, false, false},
        {"both landscapes", Flags::Portrait | Flags::Landscape, {1080, 2340}, 480, true, true},
    };
    for (const Case& c : cases) {
        const OrientationRules rules = OrientationRules::For(c.flags, c.pixels, c.dpi);
        EXPECT_EQ(rules.allowed.portrait, c.portrait) << c.device;
        EXPECT_EQ(rules.allowed.portraitUpsideDown, c.portrait) << c.device;
        EXPECT_EQ(rules.allowed.landscapeLeft, c.landscape) << c.device;
        EXPECT_EQ(rules.allowed.landscapeRight, c.landscape) << c.device;
        // Forcing portrait depends on landscape alone. The tablet row with landscape for small
        // devices only allows no direction at all, and portrait is still forced there.
        EXPECT_EQ(rules.forcePortrait, !c.landscape) << c.device;
    }
}

TEST(OrientationRulesTest, LargeDevicesMayRotate) {
    const Flags every = IPresenter::kDefaultOrientations;
    const auto rules = [](Flags flags, double inches) {
        // At 400 dots per inch the height is fixed at 5 inches, so the width stays the shorter
        // side and alone decides: 2.9 gives 1160 pixels and 3.1 gives 1240.
        return OrientationRules::For(flags, {inches * 400, 2000}, 400);
    };
    EXPECT_FALSE(rules(every, 2.9).allowed.landscapeLeft);
    EXPECT_TRUE(rules(every, 2.9).forcePortrait);
    EXPECT_TRUE(rules(every, 3.1).allowed.landscapeLeft);
    EXPECT_TRUE(rules(every, 3.1).allowed.portrait);
    EXPECT_TRUE(rules(Flags::LandscapeOnSmallDevices, 2.9).allowed.landscapeRight);
    EXPECT_FALSE(rules(Flags::LandscapeOnSmallDevices, 2.9).allowed.portrait);
}

TEST(OrientationRulesTest, AppliedRulesAlwaysRotateAutomaticallyAndTurnUprightWithoutLandscape) {
    device::DesktopScreenOrientation phone;
    // At 2.25 inches landscape is not allowed, so the device is turned upright as well as
    // restricted. Automatic rotation is on in both cases.
    OrientationRules::For(IPresenter::kDefaultOrientations, {1080, 2340}, 480).ApplyTo(phone);
    EXPECT_TRUE(phone.AutoRotating());
    EXPECT_TRUE(phone.PortraitForced());
    EXPECT_FALSE(phone.Allowed().landscapeLeft);

    device::DesktopScreenOrientation tablet;
    OrientationRules::For(IPresenter::kDefaultOrientations, {1536, 2048}, 200).ApplyTo(tablet);
    EXPECT_TRUE(tablet.AutoRotating());
    EXPECT_FALSE(tablet.PortraitForced());
    EXPECT_TRUE(tablet.Allowed().landscapeRight);
}

}  // namespace
}  // namespace varnholm
