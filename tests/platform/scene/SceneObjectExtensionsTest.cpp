/*
 * Checks the free helper functions that look up tagged children, destroy children, and find or add
 * components on a scene object and its parents. The tests build small trees in a harness and
 * compare the returned pointers with the objects they made. For the two ways of destroying
 * children, QPointer guards and signal counters show what happens at once and what waits for the
 * end of a frame.
 */
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneObjectExtensions.h"
#include "platform/scene/TransformExtensions.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace varnholm::scene {
namespace {

using testing::SceneHarness;

// The id tells several markers apart, and its default allows adding one without arguments.
class Marker : public Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};

// A second type without state, for look-ups that must not be satisfied by a Marker.
class Other : public Component {};

TEST(TransformExtensions, GetChildWithTagLooksOnlyAtDirectChildrenInOrder) {
    SceneHarness harness;
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    SceneObject* untagged = harness.NewObject(QStringLiteral("Untagged"), parent);
    SceneObject* first = harness.NewObject(QStringLiteral("First"), parent);
    SceneObject* second = harness.NewObject(QStringLiteral("Second"), parent);
    // The grandchild hangs under the first child, where a search that went deeper than one level
    // would find its tag.
    SceneObject* grandchild = harness.NewObject(QStringLiteral("Grandchild"), untagged);
    TransformExtensions::SetTag(*first, QStringLiteral("Row"));
    TransformExtensions::SetTag(*second, QStringLiteral("Row"));
    TransformExtensions::SetTag(*grandchild, QStringLiteral("Deep"));

    EXPECT_EQ(TransformExtensions::GetChildWithTag(*parent, u"Row"), first);
    EXPECT_EQ(TransformExtensions::GetChildWithTag(*parent, u"Deep"), nullptr);
    // Tags are compared with case, so "row" does not match "Row".
    EXPECT_EQ(TransformExtensions::GetChildWithTag(*parent, u"row"), nullptr);
    first->Destroy();
    // No frame has run since Destroy, yet the destroyed child is already passed over and the next
    // one with the tag is returned.
    EXPECT_EQ(TransformExtensions::GetChildWithTag(*parent, u"Row"), second);
}

TEST(TransformExtensions, DestroyChildrenEmptiesAtOnceAndFreesAtTheFramesEnd) {
    SceneHarness harness;
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    QPointer<SceneObject> a = harness.NewObject(QStringLiteral("A"), parent);
    QPointer<SceneObject> b = harness.NewObject(QStringLiteral("B"), parent);
    harness.NewObject(QStringLiteral("Grandchild"), b);
    int changes = 0;
    // Connected after the children were added, so only removals are counted: one signal for each
    // of the two direct children and none for the grandchild.
    QObject::connect(parent, &SceneObject::childrenChanged, [&changes] { ++changes; });

    TransformExtensions::DestroyChildren(*parent);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(a && b);  // a tap handler on a child may still be running
    EXPECT_TRUE(a->IsDestroyed() && b->IsDestroyed());
    harness.RunFrames(1);
    EXPECT_FALSE(a || b);
}

TEST(TransformExtensions, DestroyChildrenImmediateFreesNowAndRunsTheirCalls) {
    SceneHarness harness;
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    QPointer<SceneObject> a = harness.NewObject(QStringLiteral("A"), parent);
    QPointer<SceneObject> b = harness.NewObject(QStringLiteral("B"), parent);
    int destroyed = 0;
    // The signal is counted per component, so two markers on two children must give 2, before any
    // frame has run.
    QObject::connect(a->AddComponent<Marker>(), &Component::destroying, [&destroyed] { ++destroyed; });
    QObject::connect(b->AddComponent<Marker>(), &Component::destroying, [&destroyed] { ++destroyed; });

    TransformExtensions::DestroyChildrenImmediate(*parent);
    EXPECT_FALSE(a || b);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(parent->ChildCount(), 0);
    harness.RunFrames(1);  // the queued frees of the same objects find nothing left
}

TEST(SceneObjectExtensions, GetOrAddComponentAddsOnlyWhenMissing) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Object"));
    // The 7 reaches the constructor because no Marker exists yet. The later call with 8 returns
    // the same component, and its argument has no effect.
    Marker* added = SceneObjectExtensions::GetOrAddComponent<Marker>(*object, 7);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 7);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(*object, 8), added);
    EXPECT_EQ(object->Components().size(), 1);
}

TEST(SceneObjectExtensions, GetComponentOrLogErrorWritesTheCallersTextWhenMissing) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Object"));
    auto* marker = object->AddComponent<Marker>();
    // When the component is found the text is not written, which the empty warning list confirms.
    EXPECT_EQ(SceneObjectExtensions::GetComponentOrLogError<Marker>(*object, QStringLiteral("unused")), marker);
    EXPECT_TRUE(harness.Warnings().isEmpty());

    harness.ExpectWarning(QStringLiteral("TabPage Init: no pager"));
    EXPECT_EQ(SceneObjectExtensions::GetComponentOrLogError<Other>(*object, QStringLiteral("TabPage Init: no pager")),
              nullptr);
    // An ASSERT, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(harness.Warnings().size(), 1);
    EXPECT_TRUE(harness.Warnings().first().contains(QStringLiteral("TabPage Init: no pager")));
}

TEST(SceneObjectExtensions, ParentLookUpsStartAtTheObjectAndGoUpNearestFirst) {
    SceneHarness harness;
    SceneObject* top = harness.NewObject(QStringLiteral("Top"));
    SceneObject* middle = harness.NewObject(QStringLiteral("Middle"), top);
    SceneObject* bottom = harness.NewObject(QStringLiteral("Bottom"), middle);
    // Top has one marker, Bottom has two and Middle has none, so a search for Marker from Middle
    // must climb to Top, while one from Bottom stops at its own first marker.
    auto* onTop = top->AddComponent<Marker>(1);
    auto* onBottom = bottom->AddComponent<Marker>(3);
    auto* secondOnBottom = bottom->AddComponent<Marker>(4);
    middle->AddComponent<Other>();

    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Marker>(*bottom), onBottom);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Marker>(*middle), onTop);
    // Middle, a child of Top, has an Other, but the search goes only upwards, so Top finds none.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Other>(*top), nullptr);
    // The object's own components come first, in the order they were added, then those of its
    // parents: ids 3, 4, 1.
    EXPECT_EQ(SceneObjectExtensions::GetComponentsInParents<Marker>(*bottom),
              QList<Marker*>({onBottom, secondOnBottom, onTop}));
    EXPECT_TRUE(SceneObjectExtensions::GetComponentsInParents<Other>(*top).isEmpty());
}

}  // namespace
}  // namespace varnholm::scene
