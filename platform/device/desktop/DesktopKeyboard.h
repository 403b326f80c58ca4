#pragma once

#include "platform/device/Keyboard.h"

namespace varnholm::device {

/// A desktop types on a real keyboard, so no on-screen keyboard covers the app unless a test or a
/// developer shows one here to see the content lift.
class DesktopKeyboard final : public Keyboard {
public:
    bool IsVisible() const override { return visible_; }
    int HeightInPixels() const override { return visible_ ? height_ : 0; }
    void SetInputBoxShown(bool shown) override { inputBoxShown_ = shown; }

    /// Shows a keyboard of `heightInPixels`, or hides it with `visible` false.
    void SetKeyboard(bool visible, int heightInPixels = 0) {
        visible_ = visible;
        height_ = heightInPixels;
    }
    bool InputBoxShown() const { return inputBoxShown_; }

private:
    bool visible_ = false;
    int height_ = 0;
    bool inputBoxShown_ = true;
};

}  // namespace varnholm::device
