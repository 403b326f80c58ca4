/*
 * Shows an offering's name at once and its picture when the download is done.
 */
#include "shopping/lounge/LoungeItemView.h"

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm::shopping {

void LoungeItemView::Init(const LoungeOffering& item) {
    // A download for the tile's earlier offering could otherwise finish later and replace this
    // one's picture.
    download_.Dispose();
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    if (load && !item.Image.isEmpty()) {
        download_ = load(item.Image)
                        .Subscribe(
                            [this](const std::optional<QImage>& image) {
                                // An empty result or a null image changes nothing, just like a
                                // failed load.
                                if (image && !image->isNull()) {
                                    picture_->SetTexture(scene::Texture(*image));
                                }
                            },
                            [](rx::Error) {});
    }
    title_->SetText(item.GetNameForCurrentLanguage());
}

void LoungeItemView::ResetObject() {
    download_.Dispose();
    if (picture_) {
        picture_->SetSource(defaultPicture_);
    }
}

}  // namespace varnholm::shopping
