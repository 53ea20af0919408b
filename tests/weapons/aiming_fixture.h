// A battle for auto-aim tests: this client's vehicle at the origin facing +z with its turret and
// shot point a unit up, enemies of the other team with a body box (and an optional critical zone)
// on a kinematic rigid body, walls without one, and the `TargetAimed` and `TargetLockChanged`
// events recorded. One per test.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

class AimVehicle : public TestVehicle {
public:
    engine::Transform* Turret() const override { return turretPart; }
    engine::Transform* ShotPoint() const override { return shotPart; }
    engine::Transform* Body() override { return bodyPart; }
    engine::Transform* turretPart = nullptr;
    engine::Transform* bodyPart = nullptr;
    engine::Transform* shotPart = nullptr;
};

class AimingTest : public VehicleTest {
protected:
    struct Aimed {
        std::int32_t target;
        bool aimed;
        friend bool operator==(const Aimed&, const Aimed&) = default;
    };

    AimingTest() {
        Join(false);
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
        auto* object = engine::GameObject::Create("Mine");
        owner = object->AddComponent<AimVehicle>();
        owner->turretPart = Child(*object, "Turret", {0, 1, 0});
        owner->shotPart = Child(*owner->turretPart->gameObject(), "ShotPoint", {0, 1, 0});
        SetUpPlayerVehicle(*owner, battle->myPlayerId, 1);
        owner->MaxShootAngleCos = 0.5f;
        owner->hitMask = ~0;
        Dispatcher::Subscribe(EventId::TargetAimed, {this, &AimingTest::OnAimed}, 3);
        Dispatcher::Subscribe(EventId::TargetLockChanged, {this, &AimingTest::OnLock}, 3);
    }

    static engine::Transform* Child(engine::GameObject& parent, const char* name, engine::Vector3 at) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent.transform());
        child->transform()->SetPosition(at);
        return child->transform();
    }
    static physics::BoxCollider* Box(engine::GameObject& parent, const char* name, engine::Vector3 at,
                                     engine::Vector3 size) {
        engine::Transform* part = Child(parent, name, at);
        auto* box = part->gameObject()->AddComponent<physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // An enemy whose position is `at` and whose 2 x 2 x 2 body is centred at `bodyAt` (by default
    // where it stands, a unit up).
    AimVehicle* Enemy(std::int32_t playerId, engine::Vector3 at, std::optional<engine::Vector3> bodyAt = {}) {
        auto* object = engine::GameObject::Create("Enemy" + std::to_string(playerId));
        object->transform()->SetPosition(at);
        auto* enemy = object->AddComponent<AimVehicle>();
        SetUpPlayerVehicle(*enemy, playerId, 2);
        enemy->rb = object->AddComponent<physics::Rigidbody>();
        enemy->rb->SetIsKinematic(true);
        enemy->bodyPart = Box(*object, "Body", bodyAt.value_or(at + engine::Vector3{0, 1, 0}), {2, 2, 2})->transform();
        enemy->CollectBoundColliders();
        return enemy;
    }
    // A critical zone in the body's upper part, jutting out of its front.
    static void CritZoneOnTop(AimVehicle& enemy) {
        const engine::Vector3 top = enemy.bodyPart->position() + engine::Vector3{0, 0.7f, -0.9f};
        physics::BoxCollider* zone = Box(*enemy.bodyPart->gameObject(), "Zone", top, {0.6f, 0.6f, 0.4f});
        zone->gameObject()->SetTag(std::string(Kroval::Constants::Layer::CRIT_ZONE));
        enemy.CollectBoundColliders();
    }
    static void Wall(engine::Vector3 at, engine::Vector3 size) {
        auto* wall = engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>();
        wall->transform()->SetPosition(at);
        wall->SetSize(size);
    }

    void OnAimed(EventId /*id*/, EventInfo* info) {
        const auto& payload = *static_cast<EventInfo_IIB*>(info);
        aimed.push_back({payload.int2, payload.bool1});
    }
    void OnLock(EventId /*id*/, EventInfo* info) {
        const auto& payload = *static_cast<EventInfo_IB*>(info);
        locks.push_back({payload.int1, payload.bool1});
    }

    AimVehicle* owner = nullptr;
    std::vector<Aimed> aimed;
    std::vector<Aimed> locks;
};

}  // namespace kr_test
