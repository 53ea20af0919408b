/*
 * Checks a plate that sinks when a vehicle touches it and rises again once it has reached the
 * bottom. The fixture builds the plate with its mesh as the moving part, and the tests call the
 * trigger handlers directly instead of letting physics find the contact. Frames then advance the
 * movement, so each expected height is a number of steps from the start.
 */
#include "src/fx/scenery/descending_object.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "tests/fx/effects/effects_fixture.h"

namespace {

// A plate 2 high in a bridge; sinking 70 % of it at 3 units a second takes 1.4 / 0.3 frames.
class DescendingObjectTest : public kr_test::EffectsTest {
protected:
    DescendingObjectTest() {
        pool = MakeEffectPool();
        bridge = engine::GameObject::Create("Bridge");
        engine::GameObject* plate = engine::GameObject::Create("Plate");
        plate->SetActive(false);
        plate->transform()->SetParent(bridge->transform());
        engine::GameObject* part = engine::GameObject::Create("Mesh");
        // The mesh hangs under the plate as a child of its own, so the part can sink while the
        // plate, which carries the component, stays where it is.
        part->transform()->SetParent(plate->transform());
        auto mesh = std::make_shared<render::Mesh>();
        // Two opposite corners are enough for the bounds: a height of 2 gives a depth of 2 * 0.7 =
        // 1.4.
        const engine::Vector3 corners[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f}};
        mesh->SetVertices(corners);
        mesh->RecalculateBounds();
        part->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
        part->AddComponent<render::MeshRenderer>();
        descending = plate->AddComponent<DescendingObject>();
        descending->moveablePart = part->transform();
        descending->particleEffectPrefab = EffectTemplate("Dust", 5.0f);
        plate->SetActive(true);
    }

    // The rigidbody is what makes the collider count, and the parent decides whether it belongs to
    // the bridge; null gives a body that stands on its own.
    physics::Collider* Body(engine::Transform* parent) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->transform()->SetParent(parent);
        body->AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
        return body->AddComponent<physics::BoxCollider>();
    }

    float Height() const { return descending->moveablePart->position().y; }
    // Reads the first pool in the dictionary, which is enough because the dust is the one effect
    // the plate is given. The pool entry does not exist until an effect has been played, hence the
    // zero for an empty dictionary.
    size_t EffectsPlayed() const {
        return pool->effectPoolsDict.empty() ? 0 : pool->effectPoolsDict.begin()->second.effects.size();
    }

    EffectPoolDispatcher* pool = nullptr;
    engine::GameObject* bridge = nullptr;
    DescendingObject* descending = nullptr;
};

TEST_F(DescendingObjectTest, APartLeftHalfwaySinksToTheBottomPlaysItsEffectOnceAndRises) {
    physics::Collider* vehicle = Body(nullptr);
    descending->OnTriggerEnter(*vehicle);
    // Two steps of 0.3 bring the part to -0.6, not yet halfway to -1.4.
    Frames(2);
    EXPECT_NEAR(Height(), -0.6f, 1e-4f);
    // Leaving early does not turn the part round: the next steps are -0.9, -1.2 and then -1.4,
    // where the last one is cut short at the bottom.
    descending->OnTriggerExit(*vehicle);
    Frames(3);
    // Arrived at -1.4 in this frame, and rose one step at once.
    EXPECT_NEAR(Height(), -1.1f, 1e-4f);
    EXPECT_TRUE(descending->isEffectPlayed);
    ASSERT_EQ(EffectsPlayed(), 1u);
    // Rising 1.1 at 0.3 a frame needs four frames, so one second is ample, and the way up must not
    // play the effect again.
    For(1.0f);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
    EXPECT_FALSE(descending->isHidden);
    EXPECT_EQ(EffectsPlayed(), 1u);
}

TEST_F(DescendingObjectTest, APartOfTheSameStructureAndABodilessColliderDoNotCount) {
    // The body sits under the same bridge as the plate, so it is ignored although it has a
    // rigidbody.
    descending->OnTriggerEnter(*Body(bridge->transform()));
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    descending->OnTriggerEnter(*loose->AddComponent<physics::BoxCollider>());
    Frames(2);
    EXPECT_EQ(descending->collisionsCount, 0);
    EXPECT_EQ(Height(), 0.0f);
}

}  // namespace
