#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace varnholm {

/// Lifts the content so that the focused text field sits 60 units above the on-screen keyboard,
/// and lowers it again when the keyboard closes or focus leaves the fields. Every newly focused
/// field is measured anew. Main thread, one call per frame.
class KeyboardLift {
public:
    static constexpr double DeviceMargin = 60;
    /// Below this height the keyboard is still opening.
    static constexpr double kMinimumKeyboardPixels = 150;

    struct Frame {
        bool keyboardVisible = false;
        /// Screen height minus the visible display frame; none when the query failed.
        std::optional<double> keyboardPixels;
        /// The selected object and whether it is a text field under the lifted root.
        QObject* selected = nullptr;
        bool selectedIsApplicableField = false;
    };

    struct Surroundings {
        /// Pixels per canvas unit, as the canvas really is scaled.
        std::function<double()> scaleFactor;
        /// The root's height offset now.
        std::function<double()> rootOffset;
        /// Where the selected field's pivot would be, in canvas units above the screen's bottom,
        /// with the root at rest.
        std::function<double(QObject* field)> restingFieldHeight;
        /// Moves the root to a height offset (animated or at once).
        std::function<void(double)> moveTo;
    };

    explicit KeyboardLift(Surroundings surroundings) : surroundings_(std::move(surroundings)) {}

    void OnFrame(const Frame& frame);
    /// Forgets the lifted field and lowers the root.
    void Reset();
    bool Moved() const { return moved_; }

private:
    void MoveToSelection(QObject* selected, double keyboardPixels);

    Surroundings surroundings_;
    QPointer<QObject> remembered_;
    bool hasRemembered_ = false;
    bool moved_ = false;
};

}  // namespace varnholm
