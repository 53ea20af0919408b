// `MapBonusItem`: what a map bonus reads of the battle bonus on its object: its visibility, the
// room time at which it appears, and the bonus dispatcher's appearance delay of map bonuses. The
// battle bonus item implements it; `MapBonus` finds it on its own object. Main thread only.
#pragma once

class MapBonusItem {
public:
    virtual ~MapBonusItem() = default;

    virtual void SetVisible(bool visible) = 0;
    // Seconds of the networking service's room clock.
    virtual double AppearanceTime() const = 0;
    // `BonusDispatcher.mapBonusAppearanceTime`.
    virtual float MapBonusAppearanceTime() const = 0;
};
