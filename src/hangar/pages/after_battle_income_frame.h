// `AfterBattleIncomeFrame`: one after-battle column of earnings (experience, gold, silver, fuel),
// either without or with the VIP bonus; the column that does not match how the battle was played
// is dimmed, and the column matching the player's VIP state reports the earnings once. A
// component of the after-battle page; `Init` runs once per column. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "src/hangar/pages/after_battle_rows.h"

namespace Http {
class BattleResult;
}

class AfterBattleIncomeFrame : public engine::Behaviour {
public:
    // In the order of the rows on screen.
    enum class RowType : std::int32_t { Experience = 0, Gold = 1, Silver = 2, Fuel = 3 };
    struct RowTemplate {
        RowType type = RowType::Experience;
        std::shared_ptr<engine::ObjectTemplate> templ;
    };
    using Data = IncomeFrameRow::Data;

    std::shared_ptr<engine::ObjectTemplate> incomeFrameRow;
    bool useCustomRowTemplates = false;
    std::vector<RowTemplate> customRowTemplates;
    engine::Ref<engine::GameObject> lblEarnedInBattle;
    engine::Ref<engine::GameObject> vipBaskground;
    engine::Ref<engine::GameObject> dimmerBackground;
    engine::Ref<engine::Transform> columnWrapper;
    float interval = 60.0f;

    void Init(bool isVipFrame, const Http::BattleResult& result);
    bool NotEmpty() const { return !data.empty(); }
    // The custom template of `type`, or null.
    std::shared_ptr<engine::ObjectTemplate> GetCustomRowTemplateByType(RowType type) const;
    const std::map<RowType, Data>& Rows() const { return data; }

private:
    std::map<RowType, Data> data;
    engine::Vector3 nextRowLocalPos = engine::Vector3::zero();
};
