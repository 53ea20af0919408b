/*
 * Exercises how skid mark points claim wheels, lay marks while the tank is driven and drop their
 * strip when the vehicle is killed. The fixture assembles a dispatcher, the marks and a tank with
 * wheels and points as siblings, then runs one frame, so the pairing is done before a test body
 * starts. The tests move the tank and read a point's last mark index against the shared mark
 * array.
 */
#include "src/fx/scenery/skidmarks_point.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/fx/scenery/skidmarks_hittable.h"
#include "tests/fx/fake_vehicle.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A wheel that is always on the ground and reports its own position as the contact. A point claims
// it by setting the flag through the interface, and a claimed wheel is passed over by the other
// points.
struct FakeWheel : engine::Behaviour, ISkidmarksHittable {
    bool HasSkidmarksPoint() const override { return followed; }
    void SetHasSkidmarksPoint(bool value) override { followed = value; }
    bool IsHitGround() const override { return true; }
    bool TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) override {
        point = transform()->position();
        normal = engine::Vector3::up();
        return true;
    }
    bool followed = false;
};

engine::GameObject* Child(const char* name, engine::Transform* parent, float x) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent);
    child->transform()->SetLocalPosition(engine::Vector3{x, 0.0f, 0.0f});
    return child;
}

// A tank with wheels at x -1 and 1 and three points at x -0.9, 1.1 and 0.
class SkidmarksPointTest : public kr_test::EngineTest {
protected:
    SkidmarksPointTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        marks = engine::GameObject::Create("Skidmarks")->AddComponent<Skidmarks>();
        engine::GameObject* tank = engine::GameObject::Create("Tank");
        // Kept inactive while it is assembled, so that the wheels, the points and the player id
        // are in place before activation.
        tank->SetActive(false);
        vehicle = tank->AddComponent<kr_test::FakeVehicle>();
        vehicle->playerId = 5;
        left = Child("WheelL", tank->transform(), -1.0f)->AddComponent<FakeWheel>();
        right = Child("WheelR", tank->transform(), 1.0f)->AddComponent<FakeWheel>();
        points[0] = Child("PointL", tank->transform(), -0.9f)->AddComponent<SkidmarksPoint>();
        points[1] = Child("PointR", tank->transform(), 1.1f)->AddComponent<SkidmarksPoint>();
        points[2] = Child("Spare", tank->transform(), 0.0f)->AddComponent<SkidmarksPoint>();
        tank->SetActive(true);
        Frames(1);
    }

    void Drive(SkidmarksPoint& point, float z) {
        // Moves the whole tank, not just the point: the wheel gives its own position as the hit,
        // so it has to travel too.
        point.transform()->parent()->SetPosition(engine::Vector3{0.0f, 0.0f, z});
        if (point.CheckGroundContact()) point.Draw();
    }

    Skidmarks* marks = nullptr;
    kr_test::FakeVehicle* vehicle = nullptr;
    FakeWheel* left = nullptr;
    FakeWheel* right = nullptr;
    SkidmarksPoint* points[3] = {};
};

TEST_F(SkidmarksPointTest, EachPointFollowsItsNearestFreeWheelAndASpareOneDrawsNothing) {
    EXPECT_EQ(points[0]->closestWheel, left);
    EXPECT_EQ(points[1]->closestWheel, right);
    // The spare at x 0 is 1 away from both wheels, but the points at -0.9 and 1.1, each 0.1 from
    // its wheel, have taken them.
    EXPECT_EQ(points[2]->closestWheel, nullptr);
    Drive(*points[2], 0.0f);
    EXPECT_EQ(marks->markIndex, 0);
}

TEST_F(SkidmarksPointTest, AKilledVehiclesPointsStartNewStrips) {
    Drive(*points[0], 0.0f);
    Drive(*points[0], 1.0f);
    const std::int32_t before = points[0]->lastSkidmarkId;
    // The second mark links back to slot 0, so both belong to one strip.
    EXPECT_EQ(marks->skidmarks[static_cast<size_t>(before)].LastIndex, 0);

    // 5 is the player id of the fixture's vehicle, and 6 below belongs to nobody here.
    EventInfo_I killed(5);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    EXPECT_EQ(points[0]->lastSkidmarkId, SkidmarksPoint::DEFAULT_SKIDMARK_ID);
    EventInfo_I someoneElse(6);
    // Drawing again before the other player's event gives the point a mark index that a wrong
    // reset would wipe.
    Drive(*points[0], 5.0f);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &someoneElse);
    EXPECT_NE(points[0]->lastSkidmarkId, SkidmarksPoint::DEFAULT_SKIDMARK_ID);
    EXPECT_EQ(marks->skidmarks[static_cast<size_t>(points[0]->lastSkidmarkId)].LastIndex, -1) << "a new strip";
}

TEST_F(SkidmarksPointTest, APointWhoseMarksAreGoneDrawsNothing) {
    engine::Object::Destroy(marks->gameObject());
    // The destruction is carried out by the frame, so the point must cope with absent marks only
    // after it.
    Frames(1);
    Drive(*points[0], 0.0f);
    EXPECT_EQ(points[0]->lastSkidmarkId, SkidmarksPoint::DEFAULT_SKIDMARK_ID);
}

}  // namespace
