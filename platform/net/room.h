// The room this client is in, as it last heard of it: name, state, custom properties and the players.
// Owned by `Network`, which changes it as deliveries arrive; read it through `Network::CurrentRoom()`.
// Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/player.h"
#include "platform/net/room_options.h"

namespace net {

class Room {
public:
    std::string Name;
    bool IsOpen = true;
    bool IsVisible = true;
    int MaxPlayers = 0;
    Hashtable CustomProperties;
    std::vector<std::string> PropertiesListedInLobby;
    ActorNumber MasterClientId = 0;

    int PlayerCount() const { return static_cast<int>(m_players.size()); }
    // Every player, this client's included, in actor order.
    const std::vector<Player*>& Players() const { return m_players; }
    Player* FindPlayer(ActorNumber actor) const;

private:
    friend class Network;
    void Add(std::unique_ptr<Player> player);
    void AddLocal(Player* local);
    void Remove(ActorNumber actor);

    std::vector<Player*> m_players;                 // the local player is `Network::LocalPlayer()`
    std::vector<std::unique_ptr<Player>> m_remote;  // owns the others
};

}  // namespace net
