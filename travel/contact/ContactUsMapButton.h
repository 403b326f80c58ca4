#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

namespace varnholm {

class MapPresenter;

/// Opens the map without selecting anything.
class ContactUsMapButton : public scene::Component {
    Q_OBJECT

public:
    /// Puts the map screen on top; null when the app has no map screen.
    static MapPresenter* OpenMap();

protected:
    void OnStarted() override;
    void OnDestroying() override { clicks_.Dispose(); }

private:
    rx::Disposable clicks_;
};

}  // namespace varnholm
