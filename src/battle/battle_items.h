// `BattleItems`: the battle controller's receiving side of the room's event 4 (`BattleItemSpawn`):
// each client loads the item's template from the title's "vehicles" bundle, creates the item at the
// announced pose under the announced view id and runs its set-up. An announcement counts only when
// its sender allocated the view id and may speak for the item's user (its owner, the master for a
// bot); a malformed or refused one is logged once and creates nothing. It is also the room's
// instantiation handler, so an item's network removal by its owner destroys every client's copy.
// Held by the battle controller for its life; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/net/network.h"
#include "platform/net/value.h"

class BattleItem;

class BattleItems : public net::InstantiateHandler {
public:
    struct Spawn {
        std::string prefabName;
        engine::Vector3 position;
        engine::Quaternion rotation;
        int netId = 0;
        net::ObjectArray data;
    };

    void Install();
    void Uninstall();

    // Raised event 4, live or replayed from the room's cache.
    void OnSpawnEvent(const net::Value& content, net::ActorNumber sender);
    // Reads event 4's content; false, naming what failed, when it does not hold a spawn.
    static bool Read(const net::Value& content, Spawn& spawn, std::string& error);

    // The battle creates nothing through the package's own instantiation.
    net::NetworkView* OnNetInstantiate(const net::InstantiateInfo& info) override;
    void OnNetDestroy(net::NetworkView& view) override;

private:
    engine::Task<> SpawnAsync(Spawn spawn);

    std::vector<engine::Ref<BattleItem>> m_items;
};
