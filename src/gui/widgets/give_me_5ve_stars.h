// `GiveMe5veStars`: the star row of the rating page: pressing a star switches it and every star
// before it on and the rest off, remembers the count and activates the rate button; a scale tween
// draws attention to the stars. Stars are told apart by their items' object names. A component;
// main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle_button.h"

namespace ui {
class UIItem;
}
class ActivatedUpDownButton;
class TweenScale;

class GiveMe5veStars : public engine::Behaviour {
public:
    std::vector<engine::Ref<ui::ToggleButton>> starsButtons;
    engine::Ref<ActivatedUpDownButton> btnRateThisGame;
    engine::Ref<TweenScale> tweenScale;

    std::int32_t CountOfStars() const { return countOfStars; }
    void ShowMeFX();
    void OnDownUIItem(ui::UIItem* item);

    void Start() override;
    void OnDestroy() override;

private:
    bool switchOn = false;
    std::int32_t countOfStars = 1;
};
