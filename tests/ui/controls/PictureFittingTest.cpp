/*
 * Checks three steps on a picture's way to the screen: choosing the part of a texture that fits a
 * rectangle, loading by address when answers come out of order, and cutting a sprite from a sheet.
 * The fixture puts a picture, a fitter and a network view on one object of 100 by 100. The load
 * test hands the view a loader whose answers it releases by hand, so it decides which request is
 * answered first.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/GraphicAspectRatioFitter.h"
#include "ui/controls/NetworkImageView.h"

#include "platform/rx/Subject.h"

#include <map>

namespace varnholm {
namespace {

// Shares its name with the class widgets::Picture, so that class needs its namespace here. The
// sprite test further down uses this function too, since the unnamed namespaces of one translation
// unit are the same.
QImage Picture(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class PictureFittingTest : public testing::ControlKitFixture {
protected:
    PictureFittingTest() {
        object_ = harness_.NewObject(QStringLiteral("Picture"));
        object_->SetSizeDelta({100, 100});
        picture_ = object_->AddComponent<widgets::Picture>();
        fitter_ = new GraphicAspectRatioFitter;
        fitter_->setProperty("targetGraphic", QVariant::fromValue(picture_));
        object_->AttachComponent(fitter_);
        view_ = new NetworkImageView;
        object_->AttachComponent(view_);
        harness_.Settle();
    }

    scene::SceneObject* object_ = nullptr;
    widgets::Picture* picture_ = nullptr;
    GraphicAspectRatioFitter* fitter_ = nullptr;
    NetworkImageView* view_ = nullptr;
};

TEST_F(PictureFittingTest, TheFitterShowsTheTextureGivenLastCroppedToTheRectangle) {
    const scene::Texture wide(Picture(200, 100, Qt::red));
    const scene::Texture tall(Picture(100, 200, Qt::blue));
    fitter_->SetUncroppedTexture(wide);
    // A square shows half of a 200 by 100 texture's width: 100 / 200 = 0.5, with (1 - 0.5) / 2 =
    // 0.25 hidden on either side.
    EXPECT_EQ(picture_->UvRect(), QRectF(0.25, 0, 0.5, 1));
    fitter_->SetUncroppedTexture(tall);
    ASSERT_TRUE(picture_->GetSprite().has_value());
    EXPECT_EQ(picture_->GetSprite()->GetTexture(), tall);
    // The same sum along the height: half of it shows, starting at 0.25.
    EXPECT_EQ(picture_->UvRect(), QRectF(0, 0.25, 1, 0.5));
    object_->SetSizeDelta({100, 200});  // the rectangle takes the picture's shape: all of it shows
    EXPECT_EQ(picture_->UvRect(), QRectF(0, 0, 1, 1));
}

TEST_F(PictureFittingTest, OnlyTheLatestLoadMayChangeThePicture) {
    // Holds one open answer for each address, so that the test can complete them in any order.
    std::map<QString, std::shared_ptr<rx::Subject<std::optional<QImage>>>> pending;
    int requests = 0;
    view_->SetLoader([&](const QString& url) {
        ++requests;
        auto subject = std::make_shared<rx::Subject<std::optional<QImage>>>();
        pending[url] = subject;
        return subject->AsObservable();
    });
    auto slow = view_->LoadImageFromURL(QStringLiteral("https://pictures.example/slow.jpg"), true)
                    .Subscribe([](const std::optional<scene::Texture>&) {});
    auto fast = view_->LoadImageFromURL(QStringLiteral("https://pictures.example/fast.jpg"), true)
                    .Subscribe([](const std::optional<scene::Texture>&) {});
    const QImage fastImage = Picture(100, 100, Qt::green);
    pending[QStringLiteral("https://pictures.example/fast.jpg")]->OnNext(fastImage);
    pending[QStringLiteral("https://pictures.example/fast.jpg")]->OnCompleted();
    // The older request answers last. Its picture must be dropped, because the order of asking
    // counts and not the order of arrival.
    pending[QStringLiteral("https://pictures.example/slow.jpg")]->OnNext(Picture(100, 100, Qt::red));
    pending[QStringLiteral("https://pictures.example/slow.jpg")]->OnCompleted();
    EXPECT_EQ(view_->LoadedTextureURL(), QStringLiteral("https://pictures.example/fast.jpg"));

    // The address already shown: the same texture, no request.
    std::optional<scene::Texture> again;
    auto repeat = view_->LoadImageFromURL(QStringLiteral("https://pictures.example/fast.jpg"), true)
                      .Subscribe([&](const std::optional<scene::Texture>& texture) { again = texture; });
    // Two requests are the slow and the fast one. The repeated address got its texture during
    // Subscribe, without an answer from the loader.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(again, view_->LoadedTexture());

    // A reset supersedes a load that is still running.
    auto late = view_->LoadImageFromURL(QStringLiteral("https://pictures.example/late.jpg"), true)
                    .Subscribe([](const std::optional<scene::Texture>&) {});
    // The reset also forgets the fast picture shown before, so both the texture and the address
    // must be empty below.
    view_->Reset(true);
    // This answer arrives after the reset and must not bring a picture back.
    pending[QStringLiteral("https://pictures.example/late.jpg")]->OnNext(Picture(10, 10, Qt::black));
    EXPECT_FALSE(view_->LoadedTexture().has_value());
    EXPECT_FALSE(view_->LoadedTextureURL().has_value());
}

}  // namespace
}  // namespace varnholm

#include "ui/controls/SpriteUtils.h"

namespace varnholm {
namespace {

TEST(SpriteUtilsTest, ASpriteOutsideItsSheetGivesNoPicture) {
    const scene::Texture sheet(Picture(256, 256, Qt::white));
    const auto icon = SpriteUtils::CreateSprite(sheet, {0, 0, 32, 32});
    ASSERT_TRUE(icon.has_value());
    // The cut is given from the top of the sheet but the sprite's rectangle counts from the
    // bottom: 256 - 0 - 32 = 224.
    EXPECT_EQ(icon->Rect(), QRectF(0, 224, 32, 32));
    // 240 + 32 = 272 passes the right edge at 256. The result is empty rather than a narrower
    // sprite.
    EXPECT_FALSE(SpriteUtils::CreateSprite(sheet, {240, 0, 32, 32}).has_value());
}

}  // namespace
}  // namespace varnholm
