/*
 * Checks how stored collider data reaches the physics world. Objects are built from JSON templates
 * or directly through components, and the tests then read the fields back, step the simulation and
 * count the error lines in the log. Good data must arrive unchanged and behave physically, a
 * stored number out of range gives way to a default, and a broken shape is kept out of the world.
 * The log is part of each result, so it must hold nothing but what the case at hand produced.
 */
#include "platform/physics/collider.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/terrain_collider.h"
#include "tests/physics/physics_scene.h"

namespace {

using engine::Vector3;

class ColliderTest : public kr_test::PhysicsTest {};

// A ground mesh and a wheeled body written as a template, the way scenes store them.
constexpr const char* kTemplate = R"({
  "objects": [{
    "name": "Yard",
    "components": [
      { "type": "MeshCollider", "fields": { "vertices": [[-20, 0, -20], [20, 0, -20], [-20, 0, 20], [20, 0, 20]],
                                            "triangles": [0, 2, 1, 1, 2, 3],
                                            "material": { "dynamicFriction": 0.8, "frictionCombine": 3 } } }
    ],
    "children": [{
      "name": "Cart",
      "transform": { "position": [0, 1.2, 0] },
      "components": [
        { "type": "BoxCollider", "fields": { "size": [2, 0.5, 3], "center": [0, 0.25, 0] } },
        { "type": "Rigidbody", "fields": { "mass": 800, "angularDrag": 0.1, "collisionDetectionMode": 2 } }
      ],
      "children": [
        { "name": "Wheel", "transform": { "position": [-0.9, -0.2, 1.2] }, "components": [ { "type": "WheelCollider", "fields": {
            "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": { "spring": 40000, "damper": 4000, "targetPosition": 0.5 },
            "forwardFriction": { "stiffness": 1.5 } } } ] },
        { "name": "Wheel", "transform": { "position": [0.9, -0.2, 1.2] }, "components": [ { "type": "WheelCollider", "fields": {
            "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": { "spring": 40000, "damper": 4000, "targetPosition": 0.5 } } } ] },
        { "name": "Wheel", "transform": { "position": [-0.9, -0.2, -1.2] }, "components": [ { "type": "WheelCollider", "fields": {
            "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": { "spring": 40000, "damper": 4000, "targetPosition": 0.5 } } } ] },
        { "name": "Wheel", "transform": { "position": [0.9, -0.2, -1.2] }, "components": [ { "type": "WheelCollider", "fields": {
            "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": { "spring": 40000, "damper": 4000, "targetPosition": 0.5 } } } ] },
        { "name": "Bumper", "transform": { "position": [0, 0, 1.6] }, "components": [
          { "type": "CapsuleCollider", "fields": { "radius": 0.2, "height": 2, "direction": 0, "isTrigger": true } } ] }
      ]
    }]
  }]
})";

TEST_F(ColliderTest, TemplatesCarryTheStoredFieldsIntoTheWorld) {
    // With the last argument false, a parse error gives a discarded value instead of throwing. The
    // template is the first entry of the object list, so the yard becomes the root and the cart
    // its child.
    const engine::ObjectTemplate yard(Json::parse(kTemplate, nullptr, false)["objects"][0], "yard");
    engine::GameObject* root = engine::Instantiate(yard);
    ASSERT_NE(root, nullptr);
    engine::GameObject* cart = root->transform()->Find("Cart")->gameObject();
    auto* body = cart->GetComponent<physics::Rigidbody>();
    EXPECT_EQ(body->mass(), 800.0f);
    // Enumerations are stored as numbers: 2 in the template is this mode, and the 3 stored for the
    // friction combine is Maximum.
    EXPECT_EQ(body->collisionDetectionMode(), physics::CollisionDetectionMode::ContinuousDynamic);
    auto* ground = root->GetComponent<physics::MeshCollider>();
    EXPECT_EQ(ground->material().dynamicFriction, 0.8f);
    EXPECT_EQ(ground->material().frictionCombine, physics::PhysicMaterialCombine::Maximum);
    auto* bumper = cart->transform()->Find("Bumper")->gameObject()->GetComponent<physics::CapsuleCollider>();
    EXPECT_TRUE(bumper->isTrigger());
    // The bumper has no body of its own; it belongs to the one on its parent, as the wheels do.
    EXPECT_EQ(bumper->attachedRigidbody(), body);
    std::vector<physics::WheelCollider*> wheels = cart->GetComponentsInChildren<physics::WheelCollider>();
    ASSERT_EQ(wheels.size(), 4u);
    // All four wheels share one name, so they are told apart by their order in the template. Only
    // the first one stores a forward stiffness.
    EXPECT_EQ(wheels[0]->forwardFriction().stiffness, 1.5f);
    EXPECT_EQ(wheels[1]->suspensionSpring().spring, 40000.0f);
    EXPECT_EQ(wheels[0]->attachedRigidbody(), body);

    // Gives the cart time to drop onto its wheels and for the springs to settle, so that it is
    // almost still when its speed is checked.
    Steps(150);
    for (physics::WheelCollider* wheel : wheels) EXPECT_TRUE(wheel->isGrounded());
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    // The bumper's ends lie across the cart, 2 m apart less the two radii.
    Vector3 left, right;
    bumper->GetWorldEnds(left, right);
    EXPECT_NEAR((right - left).magnitude(), 1.6f, 1e-4f);
    // The whole 1.6 m lies along x, so the stored direction 0 means the x axis. The absolute value
    // leaves open which end comes first.
    EXPECT_NEAR(std::abs((right - left).x), 1.6f, 1e-3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ColliderTest, OutOfRangeStoredValuesGiveWayToDefaultsWithAnErrorLine) {
    // Four stored values are out of range: mass, drag, spring and stiffness. Each gives one error
    // line and is replaced on its own, so the count below is 4.
    const engine::ObjectTemplate cart(Json::parse(R"({"name": "Cart", "components": [
        {"type": "Rigidbody", "fields": {"mass": -5, "drag": -2}},
        {"type": "WheelCollider", "fields": {"suspensionSpring": {"spring": -1}, "sidewaysFriction": {"stiffness": -3}}}]})",
                                                  nullptr, false),
                                      "cart");
    engine::GameObject* object = engine::Instantiate(cart);
    EXPECT_EQ(object->GetComponent<physics::Rigidbody>()->mass(), 1.0f);
    EXPECT_EQ(object->GetComponent<physics::Rigidbody>()->drag(), 0.0f);
    auto* wheel = object->GetComponent<physics::WheelCollider>();
    EXPECT_EQ(wheel->suspensionSpring().spring, 35000.0f);
    EXPECT_EQ(wheel->sidewaysFriction().stiffness, 1.0f);
    // This field is not in the stored data and must have its usual default, even though the
    // stiffness beside it was refused.
    EXPECT_EQ(wheel->sidewaysFriction().extremumSlip, 0.2f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "drag -2 is out of range; 0 is used"));
    Steps(5);
    // A negative mass or spring that reached the solver could turn the position into an invalid
    // number; a few steps show that none did.
    EXPECT_TRUE(std::isfinite(object->transform()->position().y));
}

TEST_F(ColliderTest, BadShapeDataStaysOutOfTheWorldWithOneErrorLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct MeshCase {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        const char* error;
    };
    // Each case breaks one rule. Three vertices allow the indices 0 to 2, so 3 is outside; two
    // indices make no triangle; one vertex holds a NaN; and the last three points lie on one line,
    // so their triangle has no area.
    const MeshCase meshes[] = {
        {"index out of range", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}, "triangle 0 names a vertex outside 0..2"},
        {"not a multiple of three", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}, "a multiple of three"},
        {"invalid vertex", {{0, nan, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, "a vertex holds an invalid number"},
        {"no area", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}, "no triangle has an area"},
    };
    for (const MeshCase& c : meshes) {
        SCOPED_TRACE(c.name);
        // Clears the lines of the case before, so the count of one belongs to this case. It also
        // covers adding the component, which must not log anything while it has no mesh.
        log.Clear();
        auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<physics::MeshCollider>();
        mesh->SetMesh(c.vertices, c.triangles);
        EXPECT_FALSE(mesh->inWorld());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, c.error));
    }
    struct TerrainCase {
        const char* name;
        int resolution;
        Vector3 size;
        std::vector<float> heights;
        const char* error;
    };
    // A resolution of n needs n times n heights: 3 needs 9 and gets 8. The other cases give the
    // right number, so only the resolution, the size or the NaN height can be the cause of the
    // refusal.
    const TerrainCase terrains[] = {
        {"too few samples", 3, {10, 1, 10}, std::vector<float>(8, 0.0f), "8 heights given for a resolution of 3"},
        {"resolution 1", 1, {10, 1, 10}, {0.0f}, "resolution must be 2..4097"},
        {"flat size", 2, {0, 1, 10}, std::vector<float>(4, 0.0f), "size must be finite and above 0"},
        {"invalid height", 2, {10, 1, 10}, {0.0f, nan, 0.0f, 0.0f}, "a height holds an invalid number"},
    };
    for (const TerrainCase& c : terrains) {
        SCOPED_TRACE(c.name);
        log.Clear();
        auto* terrain = engine::GameObject::Create("Terrain")->AddComponent<physics::TerrainCollider>();
        terrain->SetHeights(c.resolution, c.size, c.heights);
        EXPECT_FALSE(terrain->inWorld());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, c.error));
    }
    // The world goes on: a ball still falls onto a sound box.
    Box({0, -0.5f, 0}, {10, 1, 10});
    // The "ball" is a cube with sides of 1. The box beneath has its centre at -0.5 and a height of
    // 1, so its top is at 0 and the cube comes to rest with its centre at 0.5.
    engine::GameObject* ball = Box({0, 2, 0}, {1, 1, 1});
    Body(ball, 1.0f);
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace
