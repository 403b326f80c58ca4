/*
 * Builds the item control for a parking order and checks that the icon on its card is the area of
 * the sprite sheet given by its coordinates, or the whole sheet when these are empty.
 */
#include "account/checkout/ShoppingCartItemControl.h"
#include "account/checkout/ShoppingCartItemVM.h"
#include "app/ShellQmlTypes.h"
#include "app/account/PaymentFeature.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "services/models/ParkingOrder.h"
#include "tests/ui/support/ControlKitFixture.h"

#include <QBuffer>
#include <QImage>

namespace varnholm::testing {
namespace {

class ShoppingCartItemControlTest : public ControlKitFixture {
protected:
    ShoppingCartItemControlTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {
        // The types and the mapping are registered before any card is built, since Build needs a
        // control that belongs to the card's view model.
        RegisterShellQmlTypes();
        RegisterPaymentQmlTypes();
        factory().AddMapping<ShoppingCartItemVM, ShoppingCartItemControl>(
            QStringLiteral("controls/ShoppingCartItemControl"));
    }

    /// The icon the card of `order` shows; none when it shows none.
    std::optional<scene::Sprite> IconOf(const std::shared_ptr<ParkingOrder>& order) {
        auto card = std::make_shared<ShoppingCartItemVM>(std::vector<ViewModelPtr>{}, false, order, nullptr);
        // Each lookup may find nothing, and a null is carried through to an empty result. The
        // sprite is returned by value, so the caller does not hold a pointer into the card.
        scene::SceneObject* object = Build(card);
        scene::SceneObject* icon = object ? object->FindDescendant(QStringLiteral("Icon")) : nullptr;
        const auto* picture = icon ? icon->GetComponentInChildren<widgets::Picture>() : nullptr;
        return picture ? picture->GetSprite() : std::nullopt;
    }
};

// The parking reservation's icon is one hall's square of the map's icon sheet, not the whole sheet.
TEST_F(ShoppingCartItemControlTest, AHallIconIsCutFromItsSheet) {
    // Four squares of 96 side by side, 384 × 96 in all. A new QImage has undefined pixels, so it
    // is filled before it is encoded.
    QImage sheet(96 * 4, 96, QImage::Format_ARGB32);
    sheet.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && sheet.save(&buffer, "PNG"));
    SpriteModel icon;
    icon.SpriteData = png;
    // The second square: 96 from the left, 96 wide and 96 high.
    icon.SpriteCoordinates = {96, 0, 96, 96};

    const auto cut = IconOf(std::make_shared<ParkingOrder>(icon));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->Rect().size(), QSizeF(96, 96));

    // With empty coordinates nothing is cut, so the expected width is 4 × 96 = 384.
    icon.SpriteCoordinates = {};
    const auto whole = IconOf(std::make_shared<ParkingOrder>(icon));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->Rect().size(), QSizeF(96 * 4, 96));
}

}  // namespace
}  // namespace varnholm::testing
