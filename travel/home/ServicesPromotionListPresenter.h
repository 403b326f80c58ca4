#pragma once

#include "platform/scene/Component.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/controls/NavigationTileControlVM.h"

#include <memory>

namespace varnholm {

/// The home screen's notice tiles: today the one that tells travellers where the airport's
/// services went, with a button to the operator's airport web page.
class ServicesPromotionListPresenter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER Content REQUIRED)

public:
    ContentHostControl* Content = nullptr;

    /// The notice tile; its button opens the Finnish page while the app speaks Finnish and the
    /// English page otherwise.
    static std::shared_ptr<NavigationTileControlVM> CreateEolTile();

protected:
    void OnCreated() override;
};

}  // namespace varnholm
