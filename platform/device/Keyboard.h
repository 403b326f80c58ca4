#pragma once

namespace varnholm::device {

/// The on-screen keyboard, read every frame while a text field may be lifted. Main thread only.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual bool IsVisible() const = 0;
    /// The keyboard's height in pixels: the screen's height less the visible part of the app's
    /// view; 0 when that cannot be measured.
    virtual int HeightInPixels() const = 0;
    /// Whether the platform shows its own text box above the keyboard.
    virtual void SetInputBoxShown(bool shown) = 0;
};

}  // namespace varnholm::device
