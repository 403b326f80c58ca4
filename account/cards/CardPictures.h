#pragma once

#include <QString>

namespace varnholm::CardPictures {

/// The app's own drawing for a picture path of the card, cart and checkout code
/// ("Images/Icons/visa-logo"); other paths are taken as they stand.
QString ResourceOf(const QString& picturePath);

}  // namespace varnholm::CardPictures
