// `LokmaraUpDownButton`: recolours its objects' sprites and labels while its clickable item is
// pressed, and back when it is released; before its first frame it shows the state the item is in.
// It listens to the item only while switched on. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/up_down_button.h"

class LokmaraUpDownButton : public ui::UIBaseItemControl {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToChangeColor;
    engine::Color upStateSpriteColor = engine::Color::white();
    engine::Color downStateSpriteColor = engine::Color::white();
    engine::Color upStateLabelColor = engine::Color::white();
    engine::Color downStateLabelColor = engine::Color::white();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Recolor();
};
