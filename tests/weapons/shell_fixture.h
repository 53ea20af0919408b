// A battle for shell tests: the vehicle fixture's room and vehicles, the bundle "shells" packed from
// the content and opened, a fake of the shell's services above the weapons (the battle's hit filter),
// crashable scenery that records its crashes, and the shells' local events recorded. One per test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/raycast_hit.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/fx/scenery/crash_trigger_base.h"
#include "src/fx/scenery/crashable_object_base.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "src/weapons/shell_services.h"
#include "tests/vehicles/support/shell_bundle.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

// A crashable piece of scenery that records its crashes by name.
class RecordingCrashable : public CrashableObjectBase {
public:
    void CrashItself(physics::Collider* /*collider*/) override { crashed->push_back(gameObject()->name()); }
    void RestoreItself() override {}
    std::vector<std::string>* crashed = nullptr;
};

// A contact on "CritZone" counts only when its root lies on a layer of the mask.
class FakeShellServices : public ShellServices {
public:
    bool CheckHit(int hitMask, const physics::RaycastHit& hit) override {
        engine::GameObject& object = *hit.collider->gameObject();
        if (object.layer() != engine::LayerMask::NameToLayer(Kroval::Constants::Layer::CRIT_ZONE)) return true;
        return (hitMask & (1 << object.transform()->root()->gameObject()->layer())) != 0;
    }
};

class ShellTest : public VehicleTest {
protected:
    ShellTest() {
        kr_test::OpenShellBundle(dataDir);
        Frames(1);
        UpwardLink<ShellServices>::Install(&services);
        for (EventId id : {EventId::MyTankShots, EventId::TankShotMissed, EventId::TankTakesDamage,
                           EventId::TankHealthChanged}) {
            Dispatcher::Subscribe(id, {this, &ShellTest::OnEvent}, 3);
        }
    }
    ~ShellTest() override {
        UpwardLink<ShellServices>::Install(nullptr);
        ShellPoolManager::ClearAllPools();
    }

    void OnEvent(EventId id, EventInfo* /*info*/) { events.push_back(id); }

    // A shell of the pool, inactive, at the point looking along +x.
    Shell* Take(const std::string& name = "Shell_1", engine::Vector3 at = {0, 1, 0}) {
        const engine::Task<Shell*> taking =
            ShellPoolManager::GetShell(name, at, engine::Quaternion::LookRotation(engine::Vector3::right()));
        Frames(3);
        EXPECT_TRUE(taking.isDone());
        return taking.isDone() && !taking.IsFaulted() ? taking.Result() : nullptr;
    }
    // A box of the layer, centred at x on the line of fire.
    static engine::GameObject* Box(const std::string& name, float x, std::string_view layer,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* box = engine::GameObject::Create(name);
        if (parent != nullptr) box->transform()->SetParent(parent);
        box->transform()->SetPosition({x, 1, 0});
        box->SetLayer(engine::LayerMask::NameToLayer(layer));
        box->AddComponent<physics::BoxCollider>()->SetSize({1, 2, 2});
        return box;
    }
    // A box under a parent whose shot trigger crashes it.
    engine::GameObject* Crashable(const std::string& name, float x) {
        engine::GameObject* parent = engine::GameObject::Create(name + "Parent");
        engine::GameObject* box = Box(name, x, Kroval::Constants::Layer::DEFAULT, parent->transform());
        auto* crashable = box->AddComponent<RecordingCrashable>();
        crashable->crashed = &crashed;
        parent->AddComponent<CrashTriggerShot>()->crashableObjects.emplace_back(crashable);
        return box;
    }
    static int Mask(std::initializer_list<std::string_view> layers) {
        int mask = 0;
        for (std::string_view layer : layers) mask |= 1 << engine::LayerMask::NameToLayer(layer);
        return mask;
    }

    FakeShellServices services;
    std::vector<std::string> crashed;
    std::vector<EventId> events;
};

}  // namespace kr_test
