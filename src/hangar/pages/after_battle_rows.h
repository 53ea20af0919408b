// The rows of the after-battle page: `BattleStatisticsFrameRow`, one statistic with its name, and
// `IncomeFrameRow`, one earning with its icon and an optional explanation. Components of the row
// templates, copied under their column; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

class BattleStatisticsFrameRow : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> statFieldName;
    engine::Ref<ui::TextMesh> statValue;
};

class IncomeFrameRow : public engine::Behaviour {
public:
    // One earning: the amount, an icon name (empty keeps the template's) and a localization key.
    struct Data {
        std::int32_t val = 0;
        std::string spriteName;
        std::string explanation;
    };

    engine::Ref<ui::BaseSprite> sprite;
    engine::Ref<ui::TextMesh> incomeValue;
    engine::Ref<ui::TextMesh> explanation;

    void Init(const Data& data);
};
