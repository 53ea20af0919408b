/*
 * Answers the brains' questions from the dispatcher's items; a component that is not a bonus item
 * counts as not taken and has the id -1.
 */
#include "src/bots/bonus_board_link.h"

#include <cstddef>

#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"

namespace {

// More bonuses than a map shows at once; the list grows past it if it must.
constexpr std::size_t kBonusesAtOnce = 32;

}  // namespace

// The span looks into `m_bonuses`, so it holds only until the next call; without a dispatcher it
// is empty.
std::span<engine::Component* const> BonusBoardLink::Bonuses() {
    // Capacity is zero only before the first reservation.
    if (m_bonuses.capacity() == 0) m_bonuses.reserve(kBonusesAtOnce);
    m_bonuses.clear();
    if (const BonusDispatcher* dispatcher = BonusDispatcher::Instance()) {
        m_bonuses.insert(m_bonuses.end(), dispatcher->BonusItems().begin(), dispatcher->BonusItems().end());
    }
    return m_bonuses;
}

bool BonusBoardLink::IsTaken(const engine::Component& bonus) {
    const auto* item = dynamic_cast<const BonusItem*>(&bonus);
    return item != nullptr && item->IsTaken();
}

std::int32_t BonusBoardLink::Id(const engine::Component& bonus) {
    const auto* item = dynamic_cast<const BonusItem*>(&bonus);
    return item != nullptr ? item->Id() : -1;
}
