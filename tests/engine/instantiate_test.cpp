/*
 * Checks how an object tree is copied, both from a loaded template and from a live object. A copy
 * must get its own children and components, with references inside the tree pointing at the copied
 * parts and references to outside objects left as they were. The lifecycle log records when the
 * components wake, which shows the order of the calls and whether an inactive parent holds them
 * back.
 */
#include "platform/engine/instantiate.h"

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "tests/engine/test_components.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class InstantiateTest : public ContentTest {};

TEST_F(InstantiateTest, TwoCopiesOfATemplatePointIntoThemselves) {
  const auto turret = engine::Resources::Load<engine::ObjectTemplate>("Common/Turret");
  ASSERT_NE(turret, nullptr);
  GameObject* parent = GameObject::Create("Parent");
  GameObject* first = engine::Instantiate(*turret, Vector3{5, 0, 0}, engine::Quaternion::identity(), parent->transform());
  // No position or parent is given, so this copy keeps the template's own local position (0, 1,
  // 0), whereas the first one takes the position passed in.
  GameObject* second = engine::Instantiate(*turret);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "Turret(Clone)");
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  EXPECT_EQ(first->transform()->position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(second->transform()->localPosition(), (Vector3{0, 1, 0}));
  // Run for both copies, so that a reference left pointing into the template or into the other
  // copy would fail.
  for (GameObject* copy : {first, second}) {
    Probe* root = copy->GetComponent<Probe>();
    GameObject* muzzle = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(root->target.Get(), muzzle);
    EXPECT_EQ(root->peer.Get(), muzzle->GetComponent<Probe>());
    EXPECT_EQ(muzzle->GetComponent<Probe>()->peer.Get(), root);
    EXPECT_FLOAT_EQ(root->ratioAtAwake, 4.0f);
  }
  // Within a copy, the root gets Awake and OnEnable before its child does, and the first copy is
  // finished before the second starts. The root already logs as "Turret(Clone)", so the name is
  // set before Awake runs.
  EXPECT_EQ(LifecycleLog(), (std::vector<std::string>{"Turret(Clone):Awake", "Turret(Clone):OnEnable", "Muzzle:Awake",
                                                      "Muzzle:OnEnable", "Turret(Clone):Awake", "Turret(Clone):OnEnable",
                                                      "Muzzle:Awake", "Muzzle:OnEnable"}));
}

TEST_F(InstantiateTest, ACopyOfALiveObjectKeepsOutsideReferencesAndItsState) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* original = GameObject::Create("Tank");
  original->transform()->SetPosition(Vector3{1, 2, 3});
  GameObject* child = GameObject::Create("Gun");
  child->transform()->SetParent(original->transform(), false);
  Probe* probe = original->AddComponent<Probe>();
  probe->ratio = 9.0f;
  // target and peer point into the tree being copied, while anchor points outside it. The two
  // kinds of reference are treated differently below.
  probe->target = child;
  probe->peer = child->AddComponent<Probe>();
  probe->anchor = outside->transform();
  // Disabled so that the copy can show it takes over the enabled state too.
  probe->peer->SetEnabled(false);

  GameObject* copy = engine::Instantiate(*original);

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Tank(Clone)");
  EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
  Probe* copied = copy->GetComponent<Probe>();
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_FLOAT_EQ(copied->ratio, 9.0f);
  EXPECT_EQ(copied->target.Get(), copiedChild);
  // The peer must be the probe on the copied child; finding the original's probe here would tie
  // the two tanks together.
  EXPECT_EQ(copied->peer.Get(), copiedChild->GetComponent<Probe>());
  EXPECT_FALSE(copied->peer->enabled());
  // The outside object is not part of the copy, so both tanks share the same anchor.
  EXPECT_EQ(copied->anchor.Get(), outside->transform());
}

TEST_F(InstantiateTest, ACopyUnderAnInactiveParentDoesNotWake) {
  const auto turret = engine::Resources::Load<engine::ObjectTemplate>("Common/Turret");
  GameObject* parent = GameObject::Create("Hidden");
  parent->SetActive(false);
  GameObject* copy = engine::Instantiate(*turret, parent->transform());
  // The copy's own flag is on, yet nothing wakes, because the parent is inactive. Awake is only
  // postponed: it runs once the parent is activated.
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_TRUE(LifecycleLog().empty());
  parent->SetActive(true);
  EXPECT_EQ(LifecycleLog().front(), "Turret(Clone):Awake");
}

}  // namespace
}  // namespace engine_test
