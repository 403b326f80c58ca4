/*
 * Declares two components that take part in layout from opposite sides: LayoutElement answers
 * questions about the sizes its object wants, and ContentSizeFitter asks for such sizes and
 * applies them to its own object. Both keep plain values, and each property change marks the
 * object for a rebuild instead of resizing it at once.
 */
#pragma once

#include "platform/layout/LayoutInterfaces.h"
#include "platform/scene/Component.h"

namespace varnholm::layout {

/// Declares the sizes its object asks of a layout group, overriding what the object's other
/// components say (negative means "no opinion"), or takes the object out of the layout.
class LayoutElement : public scene::Component, public ILayoutElement, public ILayoutIgnorer {
    Q_OBJECT
    Q_PROPERTY(bool ignoreLayout READ IgnoreLayout WRITE SetIgnoreLayout NOTIFY changed)
    Q_PROPERTY(double minWidth READ MinWidth WRITE SetMinWidth NOTIFY changed)
    Q_PROPERTY(double minHeight READ MinHeight WRITE SetMinHeight NOTIFY changed)
    Q_PROPERTY(double preferredWidth READ PreferredWidth WRITE SetPreferredWidth NOTIFY changed)
    Q_PROPERTY(double preferredHeight READ PreferredHeight WRITE SetPreferredHeight NOTIFY changed)
    Q_PROPERTY(double flexibleWidth READ FlexibleWidth WRITE SetFlexibleWidth NOTIFY changed)
    Q_PROPERTY(double flexibleHeight READ FlexibleHeight WRITE SetFlexibleHeight NOTIFY changed)
    Q_PROPERTY(int layoutPriority READ LayoutPriority WRITE SetLayoutPriority NOTIFY changed)

public:
    bool IgnoreLayout() const override { return ignoreLayout_; }
    // The getters and setters share fixed slots in values_: minimum, preferred and flexible in
    // turn, each with width before height. Both sides must use the same index.
    double MinWidth() const override { return values_[0]; }
    double MinHeight() const override { return values_[1]; }
    double PreferredWidth() const override { return values_[2]; }
    double PreferredHeight() const override { return values_[3]; }
    double FlexibleWidth() const override { return values_[4]; }
    double FlexibleHeight() const override { return values_[5]; }
    int LayoutPriority() const override { return priority_; }

    void SetIgnoreLayout(bool ignore);
    void SetMinWidth(double value) { Set(0, value); }
    void SetMinHeight(double value) { Set(1, value); }
    void SetPreferredWidth(double value) { Set(2, value); }
    void SetPreferredHeight(double value) { Set(3, value); }
    void SetFlexibleWidth(double value) { Set(4, value); }
    void SetFlexibleHeight(double value) { Set(5, value); }
    void SetLayoutPriority(int priority);

signals:
    void changed();

protected:
    // Showing or hiding the component marks the object too, so the layout is redone although no
    // property changed.
    void OnShown() override { MarkDirty(); }
    void OnHidden() override { MarkDirty(); }

private:
    // `index` must be 0 to 5; it is not checked.
    void Set(int index, double value);
    void MarkDirty();

    bool ignoreLayout_ = false;
    // All six start at -1, so a fresh element overrides no size until one is set.
    double values_[6] = {-1, -1, -1, -1, -1, -1};
    int priority_ = 1;
};

/// Sizes its own object to the minimum or preferred size that its layout elements ask for.
class ContentSizeFitter : public scene::Component, public ILayoutSelfController {
    Q_OBJECT
    Q_PROPERTY(FitMode horizontalFit READ HorizontalFit WRITE SetHorizontalFit NOTIFY changed)
    Q_PROPERTY(FitMode verticalFit READ VerticalFit WRITE SetVerticalFit NOTIFY changed)

public:
    enum FitMode { Unconstrained, MinSize, PreferredSize };
    Q_ENUM(FitMode)

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    // Each axis is fitted in its own pass and reads only its own mode, so the width can follow the
    // content while the height stays free.
    void SetLayoutHorizontal() override { Fit(scene::Axis::X); }
    void SetLayoutVertical() override { Fit(scene::Axis::Y); }

signals:
    void changed();

protected:
    void OnShown() override { MarkDirty(); }
    // A resize from elsewhere marks the object again, so the fitted size is applied anew on the
    // next rebuild.
    void OnResized() override { MarkDirty(); }

private:
    void Fit(scene::Axis axis);
    void MarkDirty();

    // Fit indexes this by int(axis) while the setters use 0 for horizontal and 1 for vertical, so
    // Axis::X must be 0 and Axis::Y 1.
    FitMode fit_[2] = {Unconstrained, Unconstrained};
};

}  // namespace varnholm::layout
