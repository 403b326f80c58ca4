#pragma once

#include "platform/scene/FrameInfo.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace varnholm {
class Clock;
}

namespace varnholm::layout {
class LayoutRebuilder;
}

namespace varnholm::scene {

class Component;
class FrameLoop;
class InputState;
class Resources;
class SceneObject;
class Selection;
class Templates;

/// One window's scene: the canvas root scaled from the 375 x 667 reference, the frame loop on the
/// injectable clock, layout, templates, resources, the current selection and the input state.
/// Owned by the app object (or a test); destroying it destroys every scene object in it.
class Scene : public QObject {
    Q_OBJECT

public:
    struct Options {
        /// Where template paths ("controls/ButtonControl") are found, as `<root><path>.qml`.
        QUrl templateRoot = QUrl(QStringLiteral("qrc:/templates/"));
        /// Where picture paths ("icons/search") are found, as `<root><path>.svg` or `.png`.
        QString pictureRoot = QStringLiteral(":/pictures/");
        QSizeF referenceSize{375, 667};
        /// 0 scales by width, 1 by height, values between blend the two.
        double matchWidthOrHeight = 0;
        /// Picture pixels that make one canvas unit: pictures are drawn at their native size in units.
        double referencePixelsPerUnit = 1;
    };

    Scene(QQuickWindow& window, QQmlEngine& engine, Clock& clock, Options options);
    Scene(QQuickWindow& window, QQmlEngine& engine, Clock& clock);
    ~Scene() override;

    /// The canvas: spans the window, in canvas units with y pointing up.
    SceneObject* Root() const { return root_; }
    QQuickWindow& Window() const { return window_; }
    QQmlEngine& Engine() const { return engine_; }
    Clock& GetClock() const { return clock_; }
    FrameLoop& Frames() const { return *frames_; }
    layout::LayoutRebuilder& Layout() const { return *layout_; }
    Templates& GetTemplates() const { return *templates_; }
    Resources& GetResources() const { return *resources_; }
    Selection& GetSelection() const { return *selection_; }
    InputState& Input() const { return *input_; }

    /// Window pixels per canvas unit.
    double ScaleFactor() const { return scale_; }
    /// The window's size in its own pixels.
    QSizeF WindowSize() const;
    /// Device pixels per canvas unit: the scale above times the window's pixel ratio.
    double DevicePixelsPerUnit() const;
    /// The reference size in canvas units that the canvas is scaled from.
    QSizeF ReferenceSize() const { return options_.referenceSize; }
    double ReferencePixelsPerUnit() const { return options_.referencePixelsPerUnit; }
    double MatchWidthOrHeight() const { return options_.matchWidthOrHeight; }
    /// Changes the scaling rule and scales the canvas again.
    void SetMatchWidthOrHeight(double match);
    /// The canvas size in canvas units (the reference size stretched to the window's shape).
    QSizeF CanvasSize() const;

    /// Destroys every scene object now, running their hidden and destroyed calls.
    void Shutdown();

signals:
    void canvasResized();

private:
    friend class Component;
    friend class SceneObject;

    void Tick(const FrameInfo& frame);
    bool WantsFrames() const;
    void UpdateCanvas();
    void QueueStart(Component* component);
    void SetFrameComponent(Component* component, bool wanted);
    void QueueDestroy(SceneObject* object);
    void FlushDestroyed();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    QQuickWindow& window_;
    QQmlEngine& engine_;
    Clock& clock_;
    Options options_;
    double scale_ = 1;
    SceneObject* root_ = nullptr;
    std::unique_ptr<FrameLoop> frames_;
    std::unique_ptr<layout::LayoutRebuilder> layout_;
    std::unique_ptr<Templates> templates_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Selection> selection_;
    std::unique_ptr<InputState> input_;
    std::vector<QPointer<Component>> startQueue_;
    std::vector<QPointer<Component>> frameComponents_;
    std::vector<QPointer<SceneObject>> graveyard_;
    bool shuttingDown_ = false;
};

}  // namespace varnholm::scene
