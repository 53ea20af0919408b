// `BotBonusBoard`: what the brains read of the battle's bonuses: the bonus dispatcher's items in
// list order, whether one is taken and its network id. Installed through `UpwardLink` by the side
// that keeps the bonuses; the defaults stand for "no bonuses in this battle". Main thread only.
#pragma once

#include <cstdint>
#include <span>

namespace engine {
class Component;
}

class BotBonusBoard {
public:
    virtual ~BotBonusBoard() = default;
    virtual std::span<engine::Component* const> Bonuses() { return {}; }
    virtual bool IsTaken(const engine::Component& /*bonus*/) { return false; }
    virtual std::int32_t Id(const engine::Component& /*bonus*/) { return -1; }
};
