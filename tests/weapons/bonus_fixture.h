// Bonuses in the test room: this client as the master with its own vehicle, two scripted peers with
// theirs, the bonus dispatcher and the title's bonus templates opened from the "vehicles" bundle, so
// announced bonuses are made as the game makes them. One per test, on its thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/server/battle_server.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"
#include "src/weapons/bonus_points.h"
#include "tests/vehicles/support/shell_bundle.h"
#include "tests/vehicles/support/peer_events.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

class BonusTest : public VehicleTest {
protected:
    static constexpr std::int32_t kMe = 1;
    static constexpr std::int32_t kPeerA = 2;
    static constexpr std::int32_t kPeerB = 3;
    static constexpr std::int32_t kBot = 905;

    BonusTest() {
        GameData::NetSerializersRegistration();
        OpenTitleBundles(dataDir, {"vehicles"});
        Frames(1);
        Join(false);
        peerB = &room.AddPeer("b", "app", "v1");
        Run(0.1);
        peerB->JoinRoom("r");
        Run(0.1);
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
        auto* server = engine::GameObject::Create("Report")->AddComponent<Http::BattleServer>();
        server->options.loaded = true;
        options = &server->options.bonusDispatcher;
        dispatcher = engine::GameObject::Create("Bonuses")->AddComponent<BonusDispatcher>();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        ground->AddComponent<physics::BoxCollider>()->SetSize({400, 1, 400});
        ground->transform()->SetPosition({0, -0.5f, 0});
        engine::GameObject* points = engine::GameObject::Create("BonusPoints");
        points->SetActive(false);
        for (const char* name : {"Point1", "Point2", "Point3"}) {
            engine::GameObject::Create(name)->transform()->SetParent(points->transform());
        }
        points->AddComponent<BonusPoints>();
        points->SetActive(true);
        mine = Spawn(kMe);
        MakeMine(mine);
        Spawn(kPeerA, 0, "", kPeerA);
        Spawn(kPeerB, 0, "", kPeerB);
        bot = SpawnBot(kBot);
    }

    // Moves the room's messages and the frames together, so the template loads complete.
    void Advance(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.05) {
            Run(0.05);
            runtime.RunFrames(1, 0.05f);
        }
    }
    // A gold bonus (money: decided by the master) dropped at a bot's wreck and made here.
    BonusItem* DropGold() {
        GameData::BonusChances& chances = *GameData::BonusChancesData();
        chances.goldChance = 200;
        chances.silverChance = 0;
        chances.experienceChance = 0;
        BonusDispatcher::GenerateKillBonus(bot, mine);
        return Newest();
    }
    // A health bonus (a boost: credited by its taker's own client) on a map point.
    BonusItem* PlaceHealth() {
        options->healthBonusChance = 1;
        options->fuelBonusChance = 0;
        dispatcher->GenerateMapBonuses(1);
        return Newest();
    }
    BonusItem* Newest() {
        Advance(0.2);
        const auto& items = dispatcher->BonusItems();
        return items.empty() ? nullptr : items.back();
    }
    static int Count(const std::vector<std::int32_t>& ids, EventId id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), static_cast<std::int32_t>(id)));
    }
    std::size_t CachedEvents() { return room.Service().CachedEventCount("app", "v1", "r"); }

    net::ScriptedPeer* peerB = nullptr;
    Http::BonusDispatcher* options = nullptr;
    BonusDispatcher* dispatcher = nullptr;
    TestVehicle* mine = nullptr;
    TestVehicle* bot = nullptr;
};

}  // namespace kr_test
