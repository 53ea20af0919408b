// `BonusBoardLink`: the brains' view of the battle's bonuses, answered from the bonus dispatcher's
// items, installed for the bots by `LinksInstaller`. It keeps the items as components in a list of
// its own, refilled at each read without allocating once it has grown. Main thread.
#pragma once

#include <vector>

#include "src/bots/brains/bot_bonus_board.h"

class BonusBoardLink : public BotBonusBoard {
public:
    std::span<engine::Component* const> Bonuses() override;
    bool IsTaken(const engine::Component& bonus) override;
    std::int32_t Id(const engine::Component& bonus) override;

private:
    std::vector<engine::Component*> m_bonuses;
};
