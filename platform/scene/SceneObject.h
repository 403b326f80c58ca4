#pragma once

#include "platform/scene/Geometry.h"

#include <QList>
#include <QQuickItem>

#include <memory>
#include <type_traits>
#include <utility>

namespace varnholm::scene {

class Component;
class Scene;
class PivotTransform;

/// A node of the scene: a Qt Quick item with an active flag, a rectangle (anchors, pivot and
/// offsets in canvas units, y pointing up) and components. Children are other scene objects; plain
/// Qt Quick items inside one are decoration only. All calls are on the main thread.
class SceneObject : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsSelfActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY rectChanged)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY rectChanged)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY rectChanged)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY rectChanged)
    Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE SetSizeDelta NOTIFY rectChanged)
    Q_PROPERTY(QPointF localScale READ LocalScale WRITE SetLocalScale NOTIFY transformChanged)
    Q_PROPERTY(double localRotation READ LocalRotation WRITE SetLocalRotation NOTIFY transformChanged)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    /// Scene objects alive in the process; a test asserts 0 after shutdown.
    static int LiveCount();

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // Hierarchy. Children are counted in sibling order and never include destroyed objects.

    /// The nearest scene object above this one, or null for a root or a detached object.
    SceneObject* Parent() const;
    /// Moves this object under `parent` as its last child; null detaches it.
    void SetParent(SceneObject* parent);
    int ChildCount() const;
    SceneObject* Child(int index) const;
    QList<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a relative path of names ("Content/Title"), inactive ones included.
    SceneObject* Find(QStringView path) const;
    /// The first descendant with this name, depth first, inactive ones included.
    SceneObject* FindDescendant(QStringView name) const;
    /// The scene this object is attached to, or null while it is detached.
    Scene* GetScene() const { return scene_; }

    // Active state.
    bool IsSelfActive() const { return selfActive_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Takes the object out of its parent's children and out of every look-up now, and frees it
    /// at the end of the frame, so the caller (often its own tap handler) can finish safely.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // The rectangle, in the parent's canvas units with y pointing up.
    QPointF AnchorMin() const { return anchorMin_; }
    QPointF AnchorMax() const { return anchorMax_; }
    QPointF Pivot() const { return pivot_; }
    QPointF AnchoredPosition() const { return anchoredPosition_; }
    QPointF SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(QPointF value);
    void SetAnchorMax(QPointF value);
    void SetAnchors(QPointF min, QPointF max);
    void SetPivot(QPointF value);
    void SetAnchoredPosition(QPointF value);
    void SetSizeDelta(QPointF value);
    /// Offsets of the lower-left and upper-right corners from their anchors.
    QPointF OffsetMin() const;
    QPointF OffsetMax() const;
    void SetOffsets(QPointF min, QPointF max);
    /// Stretches the rectangle over its parent with the given insets.
    void FillParent(const RectOffset& insets = {});
    /// The rectangle within the parent: lower-left corner and size.
    CanvasRect Rect() const { return rect_; }
    QPointF Size() const { return rect_.Size(); }
    /// Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, double size);
    enum class Edge { Left, Right, Top, Bottom };
    /// Pins the rectangle to one parent edge at `inset` with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, double inset, double size);
    /// Pins the rectangle to one parent edge at `inset`, keeping its size along that axis.
    void SetInsetFromParentEdge(Edge edge, double inset);
    /// The rectangle in canvas coordinates of the scene root.
    CanvasRect WorldRect() const;
    /// The pivot point in canvas coordinates of the scene root.
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF canvasPoint);
    /// Converts a point in window (scene) pixels to this object's rectangle space (y up, from the lower-left corner).
    QPointF WindowToLocal(QPointF windowPoint) const;
    QPointF LocalToWindow(QPointF localPoint) const;

    QPointF LocalScale() const { return localScale_; }
    void SetLocalScale(QPointF scale);
    /// Rotation in degrees, counter-clockwise as y points up.
    double LocalRotation() const { return localRotation_; }
    void SetLocalRotation(double degrees);

    // Components.
    const QList<Component*>& Components() const { return components_; }
    /// Re-reads whether any component catches the pointer (call when that answer changes).
    void UpdateAcceptedInput();
    /// Takes ownership of `component` and attaches it to this object.
    void AttachComponent(Component* component);
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        AttachComponent(component);
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponent<T>(); found && (includeInactive || activeInHierarchy_)) {
            return found;
        }
        for (SceneObject* child : Children()) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    QList<T*> GetComponentsInChildren(bool includeInactive = false) const {
        QList<T*> result;
        CollectComponents<T>(result, includeInactive);
        return result;
    }

signals:
    void activeChanged();
    void rectChanged();
    void transformChanged();
    /// The list of children changed: one was added, removed, moved, activated or deactivated.
    void childrenChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectComponents(QList<T*>& result, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component)) {
                result.append(found);
            }
        }
        for (SceneObject* child : Children()) {
            child->CollectComponents<T>(result, includeInactive);
        }
    }

    void MakeRoot(Scene* scene);
    void RefreshHierarchy();
    void UpdateHierarchyState(Scene* scene, bool parentActive);
    void RecomputeRect();
    void ApplyItemGeometry();
    void ApplyTransform();
    void FollowParentItem();
    void MarkLayoutDirty();
    void MarkDestroyed();

    Scene* scene_ = nullptr;
    bool isRoot_ = false;
    bool selfActive_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool completed_ = true;
    QPointF anchorMin_{0.5, 0.5};
    QPointF anchorMax_{0.5, 0.5};
    QPointF pivot_{0.5, 0.5};
    QPointF anchoredPosition_{0, 0};
    QPointF sizeDelta_{100, 100};
    QPointF localScale_{1, 1};
    double localRotation_ = 0;
    CanvasRect rect_;
    QList<Component*> components_;
    PivotTransform* transform_ = nullptr;
    QMetaObject::Connection parentWidth_;
    QMetaObject::Connection parentHeight_;
    QPointer<QQuickItem> followedParent_;
};

}  // namespace varnholm::scene
