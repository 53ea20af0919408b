// A battle for the indicator tests: this client and a scripted peer in the test room, a main camera
// at the origin looking along +z, an interface root whose "SpriteCamera" is an orthographic camera,
// and helpers for templates, joining vehicles and events. One per test, on the test's thread.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/hud/shell/battle_gui.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

class IndicatorBattle : public VehicleTest {
protected:
    IndicatorBattle() {
        Join(false);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetActive(false);
        cameraObject->SetTag(std::string(render::Camera::kMainCameraTag));
        mainCamera = cameraObject->AddComponent<render::Camera>();
        cameraObject->SetActive(true);
        engine::GameObject* root = engine::GameObject::Create("BattleGUI");
        guiCamera = kr_test::At(root, "SpriteCamera")->AddComponent<render::Camera>();
        guiCamera->SetOrthographic(true);
        guiCamera->SetOrthographicSize(320.0f);
        root->AddComponent<BattleGUI>();
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& json) {
        return std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(json, typeid(engine::ObjectTemplate), "test template"));
    }
    // A component made on an inactive object, so its settings are in place when it wakes.
    template <class T, class F>
    static T* Make(const std::string& name, F&& set) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T* component = object->template AddComponent<T>();
        set(*component);
        object->SetActive(true);
        return component;
    }
    // The own vehicle of team 0 at the origin facing +z.
    TestVehicle* Mine() {
        TestVehicle* own = Spawn(battle->myPlayerId);
        MakeMine(own);
        return own;
    }
    static TestVehicle* Place(TestVehicle* vehicle, engine::Vector3 position) {
        vehicle->transform()->SetPosition(position);
        return vehicle;
    }
    static void Joined(std::int32_t playerId) {
        EventInfo_I joined(playerId);
        Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &joined);
    }
    static void Availability(std::int32_t playerId, bool available) {
        EventInfo_II changed(playerId, available ? 1 : 0);
        Dispatcher::SendLocalEvent(EventId::TankAvailabilityChanged, &changed);
    }
    static void Launch(std::int32_t launcher, std::int32_t target) {
        EventInfo_IIIV used(launcher, 0, target, {});
        Dispatcher::SendLocalEvent(EventId::SecondaryWeaponUsed, &used);
    }
    static EventInfo_U Hit(std::int32_t victim, std::int32_t damage, std::int32_t attacker) {
        EventInfo_U hit;
        hit.objects = {net::Value(victim), net::Value(damage), net::Value(attacker), net::Value(std::int32_t{0}),
                       net::Value(engine::Vector3{})};
        return hit;
    }
    static void LocalHit(std::int32_t victim, std::int32_t damage, std::int32_t attacker) {
        EventInfo_U hit = Hit(victim, damage, attacker);
        Dispatcher::SendLocalEvent(EventId::TankDamageApplied, &hit);
    }

    render::Camera* mainCamera = nullptr;
    render::Camera* guiCamera = nullptr;
};

}  // namespace kr_test
