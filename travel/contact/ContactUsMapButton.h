#pragma once

#include "travel/common/ButtonAction.h"

namespace varnholm {

class MapPresenter;

/// Opens the map without selecting anything.
class ContactUsMapButton : public ButtonAction {
    Q_OBJECT

public:
    /// Puts the map screen on top; null when the app has no map screen.
    static MapPresenter* OpenMap();

protected:
    void OnTapped() override { OpenMap(); }
};

}  // namespace varnholm
