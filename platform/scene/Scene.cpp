/*
 * Builds the services of one window's scene, keeps the canvas root scaled to the window and runs
 * the work of each frame. The frame loop calls Tick, which works through three lists of guarded
 * pointers: components to start, components that want frames and objects to delete. Adding to a
 * list requests a frame, and WantsFrames reports whether work is left. Window and application
 * signals reach the components through the two broadcasts, and Shutdown empties the scene while
 * the services still exist.
 */
#include "platform/scene/Scene.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/rx/Guarded.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/InputState.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Selection.h"
#include "platform/scene/Templates.h"
#include "platform/scene/TransformExtensions.h"
#include "platform/time/Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cmath>

namespace varnholm::scene {

Scene::Scene(QQuickWindow& window, QQmlEngine& engine, Clock& clock) : Scene(window, engine, clock, Options()) {}

Scene::Scene(QQuickWindow& window, QQmlEngine& engine, Clock& clock, Options options)
    : window_(window), engine_(engine), clock_(clock), options_(std::move(options)) {
    // The frame loop comes first because Resources and InputState are handed a reference to it
    // below.
    frames_ = std::make_unique<FrameLoop>(
        clock_, [this](const FrameInfo& frame) { Tick(frame); }, [this] { return WantsFrames(); });
    layout_ = std::make_unique<layout::LayoutRebuilder>();
    templates_ = std::make_unique<Templates>(engine_, options_.templateRoot);
    resources_ = std::make_unique<Resources>(options_.pictureRoot, *frames_);
    selection_ = std::make_unique<Selection>();
    input_ = std::make_unique<InputState>(window_, *frames_, clock_);
    layout_->SetOnDirty([this] { frames_->RequestFrame(); });

    root_ = new SceneObject();
    root_->setObjectName(QStringLiteral("Canvas"));
    root_->setTransformOrigin(QQuickItem::TopLeft);
    // The root is marked before it enters the window, because SceneObject::itemChange skips roots;
    // otherwise it would look for a parent object, find none and lose its scene.
    root_->MakeRoot(this);
    root_->setParentItem(window_.contentItem());
    connect(window_.contentItem(), &QQuickItem::widthChanged, this, &Scene::UpdateCanvas);
    connect(window_.contentItem(), &QQuickItem::heightChanged, this, &Scene::UpdateCanvas);
    connect(&window_, &QWindow::activeChanged, this, [this] { BroadcastFocus(window_.isActive()); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only suspended and hidden count as paused; an application that is merely inactive keeps
        // running.
        BroadcastPause(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
    });
    UpdateCanvas();
}

Scene::~Scene() {
    // The members are destroyed after this body, so the objects' last calls can still reach the
    // frame loop, layout and selection.
    Shutdown();
}

QSizeF Scene::CanvasSize() const {
    return root_ ? QSizeF(root_->width(), root_->height()) : QSizeF();
}

void Scene::Shutdown() {
    if (shuttingDown_ || !root_) {
        return;
    }
    // Set before any object goes, so that a Shutdown called from one of their last calls returns
    // at once.
    shuttingDown_ = true;
    selection_->Select(nullptr);
    TransformExtensions::DestroyChildren(*root_);
    // Deletes what is queued now instead of at the end of a Tick that may not come.
    FlushDestroyed();
    delete root_;
    root_ = nullptr;
    startQueue_.clear();
    frameComponents_.clear();
}

QSizeF Scene::WindowSize() const {
    // The window's own size: its content item follows only once the window is shown.
    return QSizeF(window_.size());
}

// At scale 2 on a display with a pixel ratio of 3, one canvas unit covers 6 device pixels.
double Scene::DevicePixelsPerUnit() const {
    return scale_ * window_.effectiveDevicePixelRatio();
}

void Scene::SetMatchWidthOrHeight(double match) {
    options_.matchWidthOrHeight = match;
    UpdateCanvas();
}

void Scene::UpdateCanvas() {
    const QSizeF window = window_.contentItem()->size();
    // An empty window would put zero into the logarithms and the divisions below. The root is null
    // once Shutdown has run, though resize signals can still arrive.
    if (window.isEmpty() || !root_) {
        return;
    }
    // Scale as a phone UI would: by width, by height, or a blend of the two on a log scale.
    const double byWidth = window.width() / options_.referenceSize.width();
    const double byHeight = window.height() / options_.referenceSize.height();
    const double match = std::clamp(options_.matchWidthOrHeight, 0.0, 1.0);
    // A 750 x 667 window against 375 x 667 gives ratios 2 and 1: match 0 scales by 2, match 1 by
    // 1, and match 0.5 by 2^0.5, about 1.41. At scale 2 the canvas is then 375 x 333.5 units.
    scale_ = std::pow(2.0, std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match);
    root_->setScale(scale_);
    root_->setPosition(QPointF(0, 0));
    root_->setSize(QSizeF(window.width() / scale_, window.height() / scale_));
    root_->RecomputeRect();
    // Sent after the new size is in place, so listeners can read CanvasSize() and ScaleFactor().
    emit canvasResized();
    frames_->RequestFrame();
}

void Scene::Tick(const FrameInfo& frame) {
    // Start what was shown since the last frame, in the order it was shown.
    while (!startQueue_.empty()) {
        // The queue is swapped out because a start may show further components; those land in the
        // fresh queue and start in this same Tick.
        const auto queue = std::exchange(startQueue_, {});
        for (const QPointer<Component>& component : queue) {
            if (component) {
                rx::Guarded("Component start", [&component] { component->RunStart(); });
            }
        }
    }
    // Copied after the starts, so a component that registers while starting gets its first frame
    // now, and one that registers during this loop waits for the next.
    const auto frameComponents = frameComponents_;
    for (const QPointer<Component>& component : frameComponents) {
        if (component && component->IsShown() && component->WantsFrames() && !component->Object()->IsDestroyed()) {
            rx::Guarded("Component frame", [&component, &frame] { component->OnFrame(frame); });
        }
    }
    // Callbacks may dirty the layout or destroy objects, so the rebuild and the deletions follow
    // them.
    frames_->RunFrameCallbacks();
    layout_->RebuildDirty();
    FlushDestroyed();
    input_->EndFrame();
    std::erase_if(frameComponents_,
                  [](const QPointer<Component>& component) { return !component || !component->WantsFrames(); });
}

bool Scene::WantsFrames() const {
    const bool frameWork =
        std::any_of(frameComponents_.begin(), frameComponents_.end(), [](const QPointer<Component>& component) {
            return component && component->IsShown() && component->WantsFrames();
        });
    return frameWork || !startQueue_.empty() || !graveyard_.empty() || layout_->HasDirty() || input_->BackKeyDown();
}

void Scene::QueueStart(Component* component) {
    startQueue_.push_back(component);
    frames_->RequestFrame();
}

// Passing false removes nothing here: the entry stays until the end of a Tick, which drops
// components whose own WantsFrames() is false.
void Scene::SetFrameComponent(Component* component, bool wanted) {
    const bool present =
        std::find(frameComponents_.begin(), frameComponents_.end(), component) != frameComponents_.end();
    if (wanted && !present) {
        frameComponents_.push_back(component);
    }
    if (wanted) {
        frames_->RequestFrame();
    }
}

void Scene::QueueDestroy(SceneObject* object) {
    graveyard_.push_back(object);
    frames_->RequestFrame();
}

void Scene::FlushDestroyed() {
    // Destructors may queue more objects, so this repeats until the graveyard stays empty. A
    // pointer in the batch turns null when its object was deleted along with an earlier one.
    while (!graveyard_.empty()) {
        const auto batch = std::exchange(graveyard_, {});
        for (const QPointer<SceneObject>& object : batch) {
            if (!object) {
                continue;
            }
            // Detach, then delete: each object's destructor runs the hidden and destroyed calls of
            // its components while they and the object are still whole, its children's after.
            object->setParentItem(nullptr);
            delete object.data();
        }
    }
}

namespace {

QList<QPointer<Component>> ShownComponents(SceneObject* root) {
    QList<QPointer<Component>> all;
    if (root) {
        for (Component* component : root->GetComponentsInChildren<Component>(false)) {
            all.append(component);
        }
    }
    return all;
}

}  // namespace

void Scene::BroadcastFocus(bool focused) {
    for (const QPointer<Component>& component : ShownComponents(root_)) {
        // Checked again for each component, since an earlier handler may have hidden or deleted
        // it.
        if (component && component->IsShown()) {
            rx::Guarded("Component focus", [&component, focused] { component->OnFocusChanged(focused); });
        }
    }
}

void Scene::BroadcastPause(bool paused) {
    for (const QPointer<Component>& component : ShownComponents(root_)) {
        if (component && component->IsShown()) {
            rx::Guarded("Component pause", [&component, paused] { component->OnPauseChanged(paused); });
        }
    }
}

}  // namespace varnholm::scene
