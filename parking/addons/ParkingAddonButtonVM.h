/*
 * Carries what one add-on tile shows and the action it runs. The display values are reactive, so a
 * change after construction reaches a bound tile.
 */
#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"

#include <QString>

#include <functional>

namespace varnholm {

/// One tile of the add-on sheet's first page.
class ParkingAddonButtonVM : public ICustomControlViewModel {
public:
    // Takes no price: PriceString starts out empty, and the tile shows none until it is set.
    ParkingAddonButtonVM(QString titleKey, QString descriptionKey, QString imagePath, std::function<void()> onClick,
                         float preferredImageWidth, float preferredImageHeight, bool isEnabled)
        : AddonTitleKey(std::move(titleKey)),
          AddonDescriptionKey(std::move(descriptionKey)),
          BackgroundImagePath(std::move(imagePath)),
          PreferredImageWidth(preferredImageWidth),
          PreferredImageHeight(preferredImageHeight),
          IsEnabled(isEnabled),
          OnClick(std::move(onClick)) {}

    rx::ReactiveProperty<QString> AddonTitleKey;
    rx::ReactiveProperty<QString> AddonDescriptionKey;
    // A blank or unknown path leaves the tile's picture as it was.
    rx::ReactiveProperty<QString> BackgroundImagePath;
    rx::ReactiveProperty<float> PreferredImageWidth;
    rx::ReactiveProperty<float> PreferredImageHeight;
    rx::ReactiveProperty<bool> IsEnabled;
    /// The price under the description; empty hides it.
    rx::ReactiveProperty<QString> PriceString;
    // Plain rather than reactive: it is read at the moment of the click, and an empty function
    // makes the click do nothing.
    std::function<void()> OnClick;
};

}  // namespace varnholm
