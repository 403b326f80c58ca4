/*
 * Checks the reference counting of textures and the cutting of a picture to the shape of a
 * rectangle. Filled paints textures whose pixels tell their own position, so the cropper test can
 * read from a cut which part of the source survived. The counting test uses a manager of its own,
 * while the cropper test asks the registry for the shared one and so sees the counts that the
 * cropper itself changed.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ImageAspectCropper.h"
#include "ui/controls/TextureReferenceManager.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

scene::Texture Filled(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // Each column carries its own index in red, so a cut shows which columns it took.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.setPixelColor(x, y, QColor(x % 256, y % 256, 0));
        }
    }
    return scene::Texture(image);
}

TEST(TextureReferenceManagerTest, TheLastReferenceFreesATextureAndUnknownOnesAreIgnored) {
    TextureReferenceManager references;
    const scene::Texture texture = Filled(4, 4);
    references.AddReference(texture);
    references.AddReference(texture);
    references.RemoveRefrence(texture);
    EXPECT_EQ(references.ReferenceCount(texture), 1);
    references.RemoveRefrence(texture);
    EXPECT_EQ(references.ReferenceCount(texture), 0);
    // The count is already 0 here and the 2 by 2 texture was never added; neither removal may push
    // a count below zero.
    references.RemoveRefrence(texture);
    references.RemoveRefrence(Filled(2, 2));
    EXPECT_EQ(references.ReferenceCount(texture), 0);
}

class ImageCropperTest : public testing::ControlKitFixture {};

TEST_F(ImageCropperTest, AWidePictureInASquareKeepsItsMiddleColumnsAndFollowsResizes) {
    scene::SceneObject* object = harness_.NewObject(QStringLiteral("Cropped"));
    object->SetSizeDelta({100, 100});
    auto* picture = object->AddComponent<widgets::Picture>();
    auto* cropper = new ImageAspectCropper();
    // The names must match declared properties: for an undeclared name Qt only adds a dynamic
    // property, so a typo compiles and leaves the target unset.
    cropper->setProperty("targetRawImage", QVariant::fromValue(picture));
    cropper->setProperty("targetRect", QVariant::fromValue(object));
    const scene::Texture source = Filled(400, 200);
    cropper->SetUncroppedImage(source);
    object->AttachComponent(cropper);
    harness_.Settle();

    ASSERT_TRUE(cropper->CroppedImage().has_value());
    const QImage cut = cropper->CroppedImage()->Image();
    // A square cut of 400 by 200 keeps the full height and 200 columns; (400 - 200) / 2 = 100 go
    // on either side, leaving columns 100 to 299.
    EXPECT_EQ(cut.size(), QSize(200, 200));
    EXPECT_EQ(cut.pixelColor(0, 0).red(), 100);
    // Red holds the column modulo 256, so column 299 reads 43.
    EXPECT_EQ(cut.pixelColor(199, 0).red(), 299 % 256);
    auto references = registry_.Get<TextureReferenceManager>();
    EXPECT_EQ(references->ReferenceCount(*cropper->CroppedImage()), 1);

    // Kept so that its count can still be asked for once the cropper has replaced it.
    const scene::Texture first = *cropper->CroppedImage();
    // The rectangle is now 4:1, so the whole width of 400 stays and the height becomes 400 / 4 =
    // 100.
    object->SetSizeDelta({200, 50});
    harness_.Settle();
    EXPECT_EQ(cropper->CroppedImage()->PixelSize(), QSize(400, 100));
    EXPECT_EQ(references->ReferenceCount(first), 0);

    cropper->Reset();
    EXPECT_FALSE(cropper->IsInitialized());
    EXPECT_EQ(references->ReferenceCount(source), 0);
}

}  // namespace
}  // namespace varnholm
