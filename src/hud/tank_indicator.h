// `TankIndicator`: the overhead indicator of one battle vehicle (health bar and visibility), made
// by `TankIndicators.AddIndicator` for every vehicle but the local player's own. Owned by the
// indicators' list and the vehicle; main thread only.
#pragma once

#include <cstdint>

class TankIndicator {
public:
    // The bar is drawn against this maximum armour.
    void RedrawHealthBar(std::int32_t maxArmor) { m_maxArmor = maxArmor; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    // The gold-rush pot mark of the leader's indicator; 0 hides it.
    void SetGoldRushAward(std::int32_t award) { m_goldRushAward = award; }

    std::int32_t MaxArmor() const { return m_maxArmor; }
    bool IsHidden() const { return m_hidden; }
    std::int32_t GoldRushAward() const { return m_goldRushAward; }

private:
    std::int32_t m_maxArmor = 0;
    bool m_hidden = false;
    std::int32_t m_goldRushAward = 0;
};
