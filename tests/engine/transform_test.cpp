/*
 * Checks the transform hierarchy with poses whose results can be worked out by hand. Poses are set
 * in world or local terms and read back in the other, through parents that move, turn and scale.
 * Further cases cover changes of parent, turning and moving, lookup by path, and the order of
 * siblings. The quarter turns used throughout map axes onto axes, so a wrong order of scale,
 * rotation and translation shows as a plainly different vector.
 */
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public kr_test::EngineTest {
protected:
    // Attaching with false keeps the local values, so a new child sits at its parent's origin
    // whatever pose the parent has.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
};

TEST_F(TransformTest, ChildPoseComposesWithItsParents) {
    // Parent at (10, 0, 0), turned 90 degrees about Y, scaled 2: its local +X points to world -Z.
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to
    // (0, 0, -2) and moves to (10, 0, -2).
    ExpectNear(child->position(), {10, 0, -2});
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only rotated and keeps its length, a vector is scaled as well, and neither
    // takes the parent's position.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});

    child->SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); the turn about Y leaves it alone and the
    // scale of 2 halves it.
    ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Transform* parent = Make("parent");
    parent->SetPosition({0, 5, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    Transform* a = Make("a");
    a->SetPosition({1, 5, 0});
    Transform* b = Make("b");
    b->SetPosition({1, 5, 0});

    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 5, 0});
    // The offset (1, 0, 0) has the parent's quarter turn about Z undone, which gives (0, -1, 0).
    ExpectNear(a->localPosition(), {0, -1, 0});
    EXPECT_TRUE(a->rotation() == Quaternion::identity());
    // The local turn is -90 degrees and reads back as 270.
    ExpectNear(a->localEulerAngles(), {0, 0, 270});

    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 5, 0});
    // The kept local (1, 5, 0) turns to (-5, 1, 0), and the parent's height of 5 brings it to (-5,
    // 6, 0).
    ExpectNear(b->position(), {-5, 6, 0});

    // Back to a root keeping the world pose.
    a->SetParent(nullptr);
    ExpectNear(a->localPosition(), {1, 5, 0});
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    Transform* t = Make("t");
    t->SetEulerAngles({-30, -90, 10});
    ExpectNear(t->eulerAngles(), {330, 270, 10});
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform* t = Make("t");
    t->SetPosition({1, 0, 1});
    t->LookAt(Vector3{1, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3{4, 0, 1});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->eulerAngles(), {0, 90, 0});
    t->LookAt(Vector3{1, 0, 1});  // its own position: no change
    ExpectNear(t->forward(), {1, 0, 0});

    t->Translate(0, 0, 2);  // along its forward, +X
    ExpectNear(t->position(), {3, 0, 1});
    t->Translate(Vector3{0, 0, 2}, Space::World);
    ExpectNear(t->position(), {3, 0, 3});

    // In local space this adds to the present heading of 90 degrees, so the object faces 180,
    // which is -Z.
    t->Rotate(0, 90, 0);
    ExpectNear(t->forward(), {0, 0, -1});
    // About the world's X axis a positive quarter turn takes +Z down, and therefore -Z up.
    t->Rotate(Vector3::right(), 90, Space::World);
    ExpectNear(t->forward(), {0, 1, 0});

    Transform* orbit = Make("orbit");
    orbit->SetPosition({2, 0, 0});
    orbit->RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(orbit->position(), {0, 0, -2});
    // Orbiting turns the object along with its position: its forward went from +Z to +X.
    ExpectNear(orbit->forward(), {1, 0, 0});
}

TEST_F(TransformTest, FindFollowsPathsOfChildNames) {
    Transform* root = Make("Tank");
    Transform* turret = Make("Turret", root);
    Transform* gun = Make("Gun", turret);
    Make("Gun", root);  // a sibling of the same name elsewhere
    gun->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("Turret/Gun"), gun);  // inactive ones too
    EXPECT_EQ(root->Find("Turret"), turret);
    EXPECT_EQ(root->Find("Turret/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    // A leading slash anchors the path at a root object, while a bare name also finds an object
    // further down.
    EXPECT_EQ(GameObject::Find("/Tank/Turret"), turret->gameObject());
    EXPECT_EQ(GameObject::Find("Turret"), turret->gameObject());
    EXPECT_EQ(GameObject::Find("/Tank/Turret/Gun"), nullptr);  // inactive
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is brought back to the last place, so the order c, a, b becomes c, b,
    // a.
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(3), nullptr);

    // b is a child of root, so this would close a loop. The call is refused with an error and the
    // hierarchy stays as it was.
    root->SetParent(b);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "ancestor"));
    EXPECT_TRUE(b->IsChildOf(*root));
    EXPECT_EQ(b->root(), root);
}

}  // namespace
