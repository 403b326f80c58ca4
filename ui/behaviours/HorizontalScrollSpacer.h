#pragma once

#include "ui/behaviours/HorizontalSpacing.h"

#include "platform/layout/LayoutGroup.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// Spaces a row of icons so that either all of them fit across the screen or the row visibly
/// goes on: a set number of icons and half of the next. It follows the screen's width.
class HorizontalScrollSpacer : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(int iconsToShow READ IconsToShow WRITE SetIconsToShow)
    Q_PROPERTY(double iconWidth READ IconWidth WRITE SetIconWidth)
    Q_PROPERTY(double minimumSpacing READ MinimumSpacing WRITE SetMinimumSpacing)
    Q_PROPERTY(double maximumSpacing READ MaximumSpacing WRITE SetMaximumSpacing)
    Q_PROPERTY(varnholm::layout::LayoutGroup* parentLayout MEMBER parentLayout_)
    Q_PROPERTY(varnholm::layout::HorizontalLayoutGroup* row MEMBER row_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* referenceRect MEMBER referenceRect_ REQUIRED)

public:
    void CalculateSpacing();
    /// Whether `icons` icons fit in `screenWidth` with at least the minimum spacing.
    bool CanShowAll(int icons, double screenWidth);

    int IconsToShow() const { return spacing_.iconsToShow; }
    void SetIconsToShow(int count) { spacing_.iconsToShow = count; }
    double IconWidth() const { return spacing_.iconWidth; }
    void SetIconWidth(double width) { spacing_.iconWidth = float(width); }
    double MinimumSpacing() const { return spacing_.minimumSpacing; }
    void SetMinimumSpacing(double value) { spacing_.minimumSpacing = float(value); }
    double MaximumSpacing() const { return spacing_.maximumSpacing; }
    void SetMaximumSpacing(double value) { spacing_.maximumSpacing = float(value); }

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    HorizontalSpacing spacing_;
    layout::LayoutGroup* parentLayout_ = nullptr;
    layout::HorizontalLayoutGroup* row_ = nullptr;
    scene::SceneObject* referenceRect_ = nullptr;
    rx::CompositeDisposable following_;
    rx::Disposable nextFrame_;
};

}  // namespace varnholm
