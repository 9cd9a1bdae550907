/*
 * Checks the arithmetic of transforms with small cases that can be worked by hand. They cover the
 * order of rotations, world and local places under a turned and scaled parent, sibling order, and
 * rectangles tied to their parent's edges.
 */
#include "support/near.h"
#include "support/world.h"

namespace Engine {
namespace {

using Testing::Near;
using Transforms = Testing::World;

TEST_F(Transforms, EulerAnglesTurnAboutZThenXThenY) {
    // Z takes x to y, X takes y to z, and Y takes z back to x.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), Near(Vector3(1, 0, 0)));
    EXPECT_THAT(FromEuler({90, 90, 0}) * Vector3(0, 1, 0), Near(Vector3(1, 0, 0)));
    EXPECT_THAT(ToEuler(FromEuler({-30, 200, 370})), Near(Vector3(330, 200, 10)));
    // At a pitch of 90 the Y and Z turns share an axis; the whole turn is given to Y.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), Near(Vector3(90, 40, 0)));
}

TEST_F(Transforms, ReparentingKeepsEitherTheWorldOrTheLocalPlace) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(Vector3(2));
    Transform& child = SceneObject::Create("Child")->GetTransform();
    child.SetLocalPosition({1, 0, 0});

    child.SetParent(parent, false);
    // Scaled to (2, 0, 0), turned to (0, 2, 0), then moved by 10.
    EXPECT_THAT(child.Position(), Near(Vector3(10, 2, 0)));
    parent.SetLocalPosition({20, 0, 0});
    child.SetParent({});
    EXPECT_THAT(child.LocalPosition(), Near(Vector3(20, 2, 0)));
    EXPECT_THAT(child.LocalEulerAngles(), Near(Vector3(0, 0, 90)));
    EXPECT_THAT(child.LocalScale(), Near(Vector3(2)));

    child.SetParent(parent);
    EXPECT_THAT(child.LocalPosition(), Near(Vector3(1, 0, 0)));
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
    parent.SetLocalScale(Vector3(0));
    child.SetPosition({1, 2, 3});
    // A zero scale has no inverse, so the local position becomes zero rather than infinite or NaN.
    EXPECT_EQ(child.LocalPosition(), Vector3(0));
}

TEST_F(Transforms, SiblingsCanBeReordered) {
    Transform& root =
        Spawn(R"({"name": "R", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})")->GetTransform();
    root.Find("c")->SetAsFirstSibling();
    // An index past the end means last: c, a, b becomes c, b, a.
    root.Find("a")->SetSiblingIndex(99);
    EXPECT_EQ(root.Child(0).Name() + root.Child(1).Name() + root.Child(2).Name(), "cba");
    EXPECT_THROW(root.Child(3), IndexError);
}

TEST_F(Transforms, ARectangleFollowsItsAnchors) {
    const auto panel = Spawn(R"({"name": "Panel", "rect": {"sizeDelta": [200, 100]}, "children": [{"name": "Bar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [10, -5],
                 "sizeDelta": [-20, 30]}}]})");
    const auto bar = panel->GetTransform().Find("Bar").As<RectTransform>();
    // The panel spans -100 to 100 by -50 to 50. The bar's top left is (-100 + 10, 50 - 5), and its
    // size is 200 - 20 by 30.
    EXPECT_THAT(bar->WorldCorners()[0], Near(Vector3(-90, 15, 0)));
    EXPECT_THAT(bar->WorldCorners()[2], Near(Vector3(90, 45, 0)));

    panel->GetRectTransform()->SetSizeDelta({400, 100});
    EXPECT_EQ(bar->Size(), Vector2(380, 30));
    bar->SetLocalPosition({0, 0, 0});
    // Measured from the panel's top left, now (-200, 50).
    EXPECT_EQ(bar->AnchoredPosition(), Vector2(200, -50));
    bar->SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
    // The anchors span 400, so a width of 50 needs 50 - 400.
    EXPECT_EQ(bar->SizeDelta(), Vector2(-350, 30));
}

}  // namespace
}  // namespace Engine
