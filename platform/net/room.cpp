/*
 * Keeps the room's player list sorted by actor number while owning only the remote players.
 */
#include "platform/net/room.h"

#include <algorithm>

namespace net {

Player* Room::FindPlayer(ActorNumber actor) const {
    for (Player* p : m_players)
        if (p->ActorNumber == actor) return p;
    return nullptr;
}

void Room::Add(std::unique_ptr<Player> player) {
    Player* raw = player.get();
    m_remote.push_back(std::move(player));
    m_players.insert(std::ranges::upper_bound(m_players, raw->ActorNumber, {}, &Player::ActorNumber), raw);
}

void Room::AddLocal(Player* local) {
    m_players.insert(std::ranges::upper_bound(m_players, local->ActorNumber, {}, &Player::ActorNumber), local);
}

void Room::Remove(ActorNumber actor) {
    // The pointers go before the objects they point to: with the remote player destroyed first,
    // this test would read freed memory.
    std::erase_if(m_players, [actor](const Player* p) { return p->ActorNumber == actor; });
    std::erase_if(m_remote, [actor](const auto& p) { return p->ActorNumber == actor; });
}

}  // namespace net
