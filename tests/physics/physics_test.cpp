/*
 * Checks rays, sphere and capsule sweeps, overlap queries, the ignore settings and the geometry
 * colliders report, against distances worked out by hand from simple shapes. SetUp builds one
 * shared scene and steps it once; tests that add objects of their own step again before they query
 * them. Switching a layer or disabling a collider, by contrast, has to show in the very next
 * query, with no step between. Along the main line the trigger box stands before the near box and
 * the near box before the far one, so a wrong mask, trigger option or order shows up as a
 * different collider.
 */
#include "platform/physics/physics.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/layer_mask.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/terrain_collider.h"
#include "tests/physics/physics_scene.h"

namespace {

using engine::Vector3;
using physics::Collider;
using physics::Physics;
using physics::QueryTriggerInteraction;
using physics::RaycastHit;

// Boxes in a row along +x, a sphere, a trigger box, a mesh ramp and a heightfield under them all.
class QueryTest : public kr_test::PhysicsTest {
protected:
    // All three boxes sit on y 0 with their centres at y 0.5, so a ray along +x at that height
    // meets their faces at x 1.5 (trigger), 4.5 (near) and 9.5 (far). The expected distances in
    // the tests come from these numbers.
    void SetUp() override {
        near = Box({5, 0.5f, 0}, {1, 1, 1})->GetComponent<physics::BoxCollider>();
        // The far box alone is on the Water layer, so a mask can drop it and leave the near box
        // in.
        far = Box({10, 0.5f, 0}, {1, 1, 1}, kWater)->GetComponent<physics::BoxCollider>();
        trigger = Box({2, 0.5f, 0}, {1, 1, 1})->GetComponent<physics::BoxCollider>();
        trigger->SetIsTrigger(true);

        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 0.5f, 5});
        sphere = ball->AddComponent<physics::SphereCollider>();
        sphere->SetRadius(0.5f);

        // A ramp rising from y 0 at z -2 to y 2 at z -6, 4 m wide.
        engine::GameObject* rampObject = engine::GameObject::Create("Ramp");
        ramp = rampObject->AddComponent<physics::MeshCollider>();
        // Both triangles are wound so that Cross(b - a, c - a) points down; for the first it is
        // (0, -16, -8). The ramp case below still expects a hit from above with an upward normal,
        // so it needs mesh hits that do not depend on this winding.
        ramp->SetMesh({{-2, 0, -2}, {2, 0, -2}, {-2, 2, -6}, {2, 2, -6}}, {0, 2, 1, 1, 2, 3});

        // 20 × 20 m ground from (-10, 0, -10), flat at y 0 but for a 1 m bump sample near (6, 0, 6).
        engine::GameObject* groundObject = engine::GameObject::Create("Ground");
        groundObject->transform()->SetPosition({-10, 0, -10});
        groundObject->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        ground = groundObject->AddComponent<physics::TerrainCollider>();
        // 11 samples a side over 20 m are 2 m apart, so sample 8 lies at -10 + 8 × 2 = 6 on both
        // axes. With row and column equal, the bump is in the same place whichever of them runs
        // along x.
        std::vector<float> heights(11 * 11, 0.0f);
        heights[8 * 11 + 8] = 1.0f;
        ground->SetHeights(11, {20, 1, 20}, heights);
        // The tests query straight after SetUp, so the scene gets its step here.
        Steps(1);
    }

    // Initialised with the fixture object, before SetUp runs, because SetUp already needs it for
    // the far box.
    const int kWater = engine::LayerMask::NameToLayer("Water");
    physics::BoxCollider* near = nullptr;
    physics::BoxCollider* far = nullptr;
    physics::BoxCollider* trigger = nullptr;
    physics::SphereCollider* sphere = nullptr;
    physics::MeshCollider* ramp = nullptr;
    physics::TerrainCollider* ground = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitUnderTheMaskAndTriggerOption) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const Collider* expected;
        float distance;
        // A zero normal in a row that expects a hit means it is not compared. The bump row uses
        // this, as its ray comes down on the very peak, where sloping triangles meet and no single
        // normal is right.
        Vector3 normal;
    };
    const Vector3 side{0, 0.5f, 0};
    const int allButWater = ~(1 << kWater);
    // The distances follow from the scene. From x 7 the far face at 9.5 is 2.5 m away; a ray of 4
    // m from x 0 stops short of the near face at 4.5. At z -4 the ramp is halfway up, at y 1, so a
    // ray from y 5 travels 4 m, and its slope of 2 m over 4 m gives the normal (0, 4, 2) / √20 =
    // (0, 0.894, 0.447).
    const Case cases[] = {
        {"trigger first by default", side, {1, 0, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, trigger, 1.5f, {-1, 0, 0}},
        {"trigger ignored", side, {1, 0, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, near, 4.5f, {-1, 0, 0}},
        {"too short", side, {1, 0, 0}, 4.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, nullptr, 0, {}},
        {"water masked out", {7, 0.5f, 0}, {1, 0, 0}, 100, allButWater, QueryTriggerInteraction::Ignore, nullptr, 0, {}},
        {"water in the mask", {7, 0.5f, 0}, {1, 0, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, far, 2.5f, {-1, 0, 0}},
        {"sphere", {0, 0.5f, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, sphere, 4.5f, {0, 0, -1}},
        {"heightfield below", {0, 5, 0}, {0, -1, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, ground, 5.0f, {0, 1, 0}},
        {"heightfield bump", {6, 5, 6}, {0, -1, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, ground, 4.0f, {0, 0, 0}},
        {"ramp halfway up", {0, 5, -4}, {0, -1, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, ramp, 4.0f, {0, 0.894f, 0.447f}},
        {"nothing up there", {0, 5, 0}, {0, 1, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Collide, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // A wrong answer here ends the whole test, because on a row that expects a miss the checks
        // below would read through a null expected collider.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The hit point has to agree with the distance measured along the unit direction from the
        // origin.
        EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * c.distance)).magnitude(), 0.0f, 1e-3f);
        if (c.normal != Vector3::zero()) {
            EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-2f);
        }
        EXPECT_EQ(hit.transform(), c.expected->transform());
        // No object in this scene has been given a rigidbody, so a hit on it must report none.
        EXPECT_EQ(hit.rigidbody(), nullptr);
    }
}

TEST_F(QueryTest, DefaultCastsPassThroughTheIgnoreRaycastLayer) {
    near->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    RaycastHit hit;
    // The ray starts at x 3, past the trigger box, which ends at 2.5, so the near box is the first
    // thing on its way. Without a mask argument the ray has to skip it and reach the far box; with
    // AllLayers it must stop at it again.
    ASSERT_TRUE(Physics::Raycast({3, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::Raycast({3, 0.5f, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider, near);
}

TEST_F(QueryTest, QueriesHitTriggersFollowsTheGlobalSetting) {
    // The global setting counts only for calls that leave the choice to it. The first ray passes
    // the trigger box and meets the near one, while the second asks for Collide outright and still
    // gets the trigger.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, near);
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, trigger);
}

TEST_F(QueryTest, AllFormsGiveEveryHitNearestFirstAndTheBufferFormsCount) {
    const std::vector<RaycastHit> all = Physics::RaycastAll({0, 0.5f, 0}, {1, 0, 0}, 100, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, trigger);
    EXPECT_EQ(all[1].collider, near);
    EXPECT_EQ(all[2].collider, far);

    std::array<RaycastHit, 2> buffer{};
    // Three colliders lie on this ray but the buffer holds two. The count is what was written, not
    // what was there, and the two kept are the nearest.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0.5f, 0}, {1, 0, 0}, buffer, 100, Physics::AllLayers), 2);
    EXPECT_EQ(buffer[0].collider, trigger);
    EXPECT_EQ(buffer[1].collider, near);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0.5f, 0}, {-1, 0, 0}, buffer, 100, Physics::AllLayers), 0);

    const std::vector<RaycastHit> spheres = Physics::SphereCastAll({0, 0.5f, 0}, 0.25f, {1, 0, 0}, 100, Physics::AllLayers,
                                                                    QueryTriggerInteraction::Ignore);
    ASSERT_EQ(spheres.size(), 2u);
    // The distance is how far the sphere's centre travels: it touches the face at x 4.5 when the
    // centre is at 4.5 - 0.25 = 4.25.
    EXPECT_NEAR(spheres[0].distance, 4.25f, 1e-2f);
    EXPECT_EQ(spheres[1].collider, far);
}

TEST_F(QueryTest, SphereAndCapsuleCastsSweepTheirWidth) {
    RaycastHit hit;
    // A ray at z 0.8 passes beside the near box; a sphere of radius 0.5 there clips it.
    EXPECT_FALSE(Physics::Raycast({3, 0.5f, 0.8f}, {1, 0, 0}, hit, 100, ~(1 << kWater)));
    // The near box ends at z 0.5 and the sphere reaches in to 0.8 - 0.5 = 0.3. Its centre is at y
    // 0.6 rather than 0.5 so that its underside stays 0.1 m clear of the ground, which would
    // otherwise be touched too.
    ASSERT_TRUE(Physics::SphereCast({3, 0.6f, 0.8f}, 0.5f, {1, 0, 0}, hit, 100, ~(1 << kWater)));
    EXPECT_EQ(hit.collider, near);
    // A capsule standing above the box's top reaches down into it only with its lower end.
    ASSERT_TRUE(Physics::CapsuleCast({3, 1.3f, 0}, {3, 3, 0}, 0.4f, {1, 0, 0}, hit, 100, ~(1 << kWater)));
    EXPECT_EQ(hit.collider, near);
    // The two points are the centres of the capsule's round ends. From y 1.3 the lower end reaches
    // down to 0.9, under the box's top at 1; from 1.6 it reaches only 1.2 and passes over.
    EXPECT_FALSE(Physics::CapsuleCast({3, 1.6f, 0}, {3, 3, 0}, 0.4f, {1, 0, 0}, hit, 100, ~(1 << kWater)));
    // A sphere that starts inside a box passes through it.
    ASSERT_TRUE(Physics::SphereCast({5, 0.6f, 0}, 0.3f, {1, 0, 0}, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider, far);
    std::array<RaycastHit, 4> buffer{};
    // The capsule starts with its back at x 2.8, already past the trigger, so the near and far
    // boxes are what is left. The buffer has room for four, so 2 is the full number of hits and
    // not a cut one.
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({3, 0.5f, 0}, {3, 0.6f, 0}, 0.2f, {1, 0, 0}, buffer, 100), 2);
    // The same line with two ends: x 6 lies beyond the near face at 4.5, x 4 stops before it. The
    // trigger box between is ignored in both.
    EXPECT_TRUE(Physics::Linecast({0, 0.5f, 0}, {6, 0.5f, 0}, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Linecast({0, 0.5f, 0}, {4, 0.5f, 0}, Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(QueryTest, OverlapsListEachColliderOnce) {
    std::vector<Collider*> around = Physics::OverlapSphere({5, 0.5f, 0}, 1.0f);
    ASSERT_EQ(around.size(), 2u);  // the near box and the ground under it
    std::array<Collider*, 1> one{};
    // Two colliders overlap the sphere, but with room for one the count is 1.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0.5f, 0}, 1.0f, one), 1);
    // The mask leaves only layer 0, which drops the ground on its Terrain layer. Only now is it
    // certain which collider fills the single slot, so its contents are checked after this call
    // and not after the one above.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0.5f, 0}, 1.0f, one, 1 << 0), 1);
    EXPECT_EQ(one[0], near);
    EXPECT_TRUE(Physics::CheckSphere({2, 0.5f, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::CheckSphere({2, 0.5f, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 1.0f));

    // The parts of a body are found too, each by itself.
    engine::GameObject* hull = engine::GameObject::Create("Hull");
    hull->transform()->SetPosition({-20, 5, 0});
    // Kinematic, so that the step below does not let the body fall away from the heights the
    // queries count on.
    Body(hull, 1000)->SetIsKinematic(true);
    hull->AddComponent<physics::BoxCollider>()->SetSize({4, 2, 6});
    engine::GameObject* turret = Box({-20, 7, 0}, {1, 1, 3});
    // The turret is placed in world space first and parented afterwards, and must stay where it
    // is. If its position were read as local to the hull, it would end up at y 5 + 7 = 12, out of
    // reach of the sphere at y 8.
    turret->transform()->SetParent(hull->transform());
    Steps(1);
    // The turret spans y 6.5 to 7.5 and the hull 4 to 6. This sphere reaches down to y 7 and
    // touches only the turret; the next one reaches up to 4.5 and touches only the hull.
    EXPECT_EQ(Physics::OverlapSphere({-20, 8, 0}, 1.0f), std::vector<Collider*>{turret->GetComponent<Collider>()});
    EXPECT_EQ(Physics::OverlapSphere({-20, 2, 0}, 2.5f).size(), 1u) << "the hull under the turret";
}

// Rays meet boxes however large or turned, alone or as a body's parts, and leave a box they start in.
TEST_F(QueryTest, RaysMeetBoxesExactly) {
    // Its top is at y -40 + 10 = -30, so the ray from y 20 travels 50 m. Turning it about y leaves
    // that top level and the normal straight up.
    engine::GameObject* slab = Box({0, -40, 40}, {400, 20, 400});
    slab->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    engine::GameObject* wall = Box({40, 10, 100}, {2, 20, 20});
    wall->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 45));
    engine::GameObject* hull = engine::GameObject::Create("Hull");
    hull->transform()->SetPosition({-40, 5, 40});
    Body(hull, 1000)->SetIsKinematic(true);
    engine::GameObject* turret = Box({-40, 7, 40}, {1, 1, 3});
    turret->transform()->SetParent(hull->transform());
    // The hull's own box comes last here, after the body and the parented turret, while the
    // overlap test adds it before the turret. A body has to take in its parts in either order.
    auto* hullBox = hull->AddComponent<physics::BoxCollider>();
    hullBox->SetSize({4, 2, 6});
    Steps(1);
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        const Collider* expected;
        float distance;
        Vector3 normal;
    };
    // The wall is 2 m thick and leans at 45°, so a level ray through its centre meets the face 1 /
    // cos 45° = √2 m before the centre, which is 10 m from the origin.
    const float diagonal = std::sqrt(2.0f);
    const Case cases[] = {
        {"down onto the large turned slab", {3, 20, 35}, {0, -1, 0}, slab->GetComponent<Collider>(), 50.0f, {0, 1, 0}},
        {"sideways into the leaning wall", {30, 10, 100}, {1, 0, 0}, wall->GetComponent<Collider>(), 10.0f - diagonal, {-0.7071f, -0.7071f, 0}},
        {"down onto the body's top part", {-40, 20, 40}, {0, -1, 0}, turret->GetComponent<Collider>(), 12.5f, {0, 1, 0}},
        {"sideways into the body's hull", {-50, 5, 40}, {1, 0, 0}, hullBox, 8.0f, {-1, 0, 0}},
        {"out of the slab it starts in", {3, -40, 35}, {0, -1, 0}, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-3f);
    }
}

// A box's collision margin (0.04 m here) rounds its edges and corners, and a ray that starts within
// it meets the box at once only when it heads in: a wheel's ray at a ramp's edge rolls over the round
// instead of meeting a step and a wall. However far a ray starts, it meets the round where it is.
TEST_F(QueryTest, RaysMeetTheRoundedMarginOfABox) {
    // At z -30 the box stands 20 m beyond the edge of the ground, and none of these rays comes
    // near the rest of the scene.
    const Vector3 centre{0, 30, -30};
    const Collider* box = Box(centre, {2, 1, 2})->GetComponent<Collider>();
    Steps(1);
    struct Case {
        const char* name;
        Vector3 origin;  // from the box's centre; its core is 0.96 × 0.46 × 0.96 m, the margin round it
        Vector3 direction;
        float maxDistance;
        bool found;
        float distance;
        Vector3 normal;
    };
    // The components of unit normals that point evenly along two axes (an edge) and along three (a
    // corner).
    const float half = std::sqrt(0.5f);
    const float third = std::sqrt(1.0f / 3.0f);
    const Vector3 far = Vector3(-4, -1, 0).normalized();
    // The rounds are worked out from the core's edge at x -0.96, y 0.46 with radius 0.04. Straight
    // down at x -0.995 is 0.035 outside that edge, so the round is √(0.04² - 0.035²) = 0.019365
    // high there; its surface is at y 0.479365, which is 0.520635 below the start. The cut-off
    // corner is missed because the ray passes 0.0495 m from the same edge, more than the radius,
    // though it would clip a sharp corner. Starts within the margin give distance 0 when they head
    // in, and no hit otherwise.
    const Case cases[] = {
        {"down onto the flat top", {0, 1, 0}, {0, -1, 0}, 2, true, 0.5f, {0, 1, 0}},
        {"down past an edge onto its round", {-0.995f, 1, 0}, {0, -1, 0}, 2, true, 0.520635f, {-0.875f, 0.484123f, 0}},
        {"along the top onto an edge's round", {-2, 0.49f, 0}, {1, 0, 0}, 3, true, 1.013542f, {-0.661438f, 0.75f, 0}},
        {"through the corner the round cuts off", {-1.1f, 0.39f, 0}, {1, 1, 0}, 1, false, 0, {}},
        {"onto a corner's round", {-1.06f, 0.56f, -1.06f}, {1, -1, 1}, 1, true, 0.133205f, {-third, third, -third}},
        {"from beside an edge, outside its round", {-0.995f, 0.495f, 0}, {1, -1, 0}, 1, true, 0.009497f, {-half, half, 0}},
        {"from within the margin, heading in", {0, 0.48f, 0}, {0, -1, 0}, 2, true, 0, {0, 1, 0}},
        {"from within an edge's round, heading in", {-0.98f, 0.48f, 0}, {1, -1, 0}, 1, true, 0, {-half, half, 0}},
        {"from within the margin, heading out", {0, 0.48f, 0}, {0, 1, 0}, 2, false, 0, {}},
        {"from within the margin, along the face", {0, 0.48f, 0}, {1, 0, 0}, 0.3f, false, 0, {}},
        {"from within a side's margin, down along it", {-0.98f, 0, 0}, {0, -1, 0}, 2, false, 0, {}},
        {"no way at all, from within the margin", {0, 0.48f, 0}, {0, -1, 0}, 0, false, 0, {}},
        {"from within the core", {0, 0, 0}, {1, 0.3f, 0}, 2, false, 0, {}},
        // Entering the grown box 200 m on, 2 cm beside the edge: the float sums from the far start
        // once put the hit 3 cm early.
        {"from far away onto an edge's round", Vector3{0.98f, 0.5f, 0} - far * 200.0f, far, 205, true, 200.00796f,
         {0.306884f, 0.951747f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(centre + c.origin, c.direction, hit, c.maxDistance, Physics::AllLayers,
                                            QueryTriggerInteraction::Ignore);
        EXPECT_EQ(found, c.found);
        // The hit is compared only where one was both expected and found; a mismatch has already
        // been reported above and the other rows still run.
        if (!found || !c.found) continue;
        EXPECT_EQ(hit.collider, box);
        // The tolerance grows with the distance, as float error does: about 0.1 mm for the short
        // rays and 2.1 mm at 200 m, still far below an error of 3 cm.
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f + c.distance * 1e-5f);
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-3f);
    }
    // Rays from afar into a side face right at its seam with the top edge's round, where a rounding
    // error puts the entry a hair into the round: they meet the face, not nothing.
    for (const float distance : {10.0f, 50.0f, 100.0f, 200.0f, 400.0f}) {
        for (const float rise : {0.05f, 0.1f, 0.25f, 0.5f}) {
            for (const float across : {-0.5f, 0.0f, 0.3f}) {
                SCOPED_TRACE(testing::Message() << "seam from " << distance << " m, rising " << rise << ", at " << across);
                const Vector3 direction = Vector3(-1, rise, 0).normalized();
                // The seam lies where the flat side at x 1 ends, at the half height 0.5 less the
                // margin 0.04. The rays climb as they arrive, so an entry found slightly too far
                // along is already on the round. The offsets along z stay well inside ±0.96, away
                // from the corners.
                const Vector3 seam = centre + Vector3{1, 0.46f, across};
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast(seam - direction * distance, direction, hit, distance + 10,
                                             Physics::AllLayers, QueryTriggerInteraction::Ignore));
                EXPECT_EQ(hit.collider, box);
                EXPECT_NEAR(hit.distance, distance, 1e-3f);
                EXPECT_NEAR((hit.normal - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-3f);
            }
        }
    }
}

TEST_F(QueryTest, DisabledCollidersAndBadInputFindNothing) {
    near->SetEnabled(false);
    RaycastHit hit;
    // The trigger box is ignored and the near box switched off, which leaves the far one as the
    // first hit.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An origin that is not a number, a direction without length and a negative radius must each
    // come back as a plain miss.
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0.5f, 0}, -1.0f, {1, 0, 0}, hit));
}

TEST_F(QueryTest, LayerMatrixAndIgnoredPairsAreKept) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    Physics::IgnoreLayerCollision(3, 9);
    // Set as (3, 9) and read as (9, 3): the order of the two layers must not matter, neither here
    // nor when the flag is cleared with the pair swapped. Ignored collider pairs below follow the
    // same rule, and a pair that was not named stays unaffected.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 3));
    Physics::IgnoreLayerCollision(9, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    Physics::IgnoreCollision(*near, *far);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*far, *near));
    EXPECT_FALSE(Physics::GetIgnoreCollision(*far, *sphere));
}

TEST_F(QueryTest, CollidersGiveTheirWorldGeometry) {
    const engine::Bounds box = near->bounds();
    EXPECT_NEAR((box.min() - Vector3{4.5f, 0, -0.5f}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((box.max() - Vector3{5.5f, 1, 0.5f}).magnitude(), 0.0f, 1e-4f);
    // For the box the point is clamped on each axis: x 8 to 5.5, y 3 to 1, z stays 0. For the
    // sphere it is the centre at z 5 plus the radius towards the point.
    EXPECT_NEAR((near->ClosestPoint({8, 3, 0}) - Vector3{5.5f, 1, 0}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((sphere->ClosestPoint({0, 0.5f, 8}) - Vector3{0, 0.5f, 5.5f}).magnitude(), 0.0f, 1e-4f);
    // The mesh ramp hands the point back unchanged instead of finding one on its surface.
    EXPECT_EQ(ramp->ClosestPoint({0, 9, 0}), (Vector3{0, 9, 0}));

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    ASSERT_TRUE(near->AppendWorldTriangles(vertices, indices));
    // Six faces of two triangles, three indices each.
    ASSERT_EQ(indices.size(), 36u);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        // The line from the box's centre to the triangle's centre points out of the box, so a
        // positive dot product shows that the triangle is wound to face outwards.
        const Vector3 outward = (a + b + c) * (1.0f / 3.0f) - near->shapePosition();
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), outward), 0.0f) << "triangle " << i / 3;
    }
    // The call appends to what the vectors hold, so without this the ground's counts would include
    // the box.
    vertices.clear();
    indices.clear();
    ASSERT_TRUE(ground->AppendWorldTriangles(vertices, indices));
    // One vertex for each of the 11 × 11 samples, and two triangles for each of the 10 × 10 cells
    // between them. The bump keeps its sample index and comes out in world space, at x 6 and y 1.
    EXPECT_EQ(vertices.size(), 121u);
    EXPECT_EQ(indices.size(), 10u * 10u * 6u);
    EXPECT_NEAR(vertices[8 * 11 + 8].y, 1.0f, 1e-5f);
    EXPECT_NEAR(vertices[8 * 11 + 8].x, 6.0f, 1e-5f);
    EXPECT_FALSE(sphere->AppendWorldTriangles(vertices, indices));
}

}  // namespace
