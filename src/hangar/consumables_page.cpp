#include "src/hangar/consumables_page.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/gui/param_dict.h"
#include "src/hangar/hangar_controller.h"

KR_DERIVED_COMPONENT(ConsumablesPage, HangarPage);

namespace {

constexpr const char* kBattleButton = "btnToBattle";

}  // namespace

void ConsumablesPage::Create() {
    HangarPage::Create();
    engine::Transform* button = TransformExtensions::FindInHierarchy(*transform(), kBattleButton);
    m_battleButton = button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (m_battleButton) m_battleButton->OnClickUIItem += {this, &ConsumablesPage::OnClick};
}

void ConsumablesPage::Destroy() {
    if (m_battleButton) m_battleButton->OnClickUIItem -= {this, &ConsumablesPage::OnClick};
    HangarPage::Destroy();
}

void ConsumablesPage::OnClick(ui::UIItem* item) {
    if (item == nullptr || item->gameObject()->name() != kBattleButton) return;
    if (HangarController* hangar = HangarController::Instance()) hangar->isVehicleStillNotLoad = true;
    EnterBattle();
}

engine::Task<> ConsumablesPage::OnWindowDataChanged(const ParamDict* windowData) {
    const std::int32_t* mapId = windowData != nullptr ? windowData->Get<std::int32_t>("mapId") : nullptr;
    const di::ExtraBindings* bindings = windowData != nullptr ? windowData->Get<di::ExtraBindings>("extraBindings") : nullptr;
    m_mapId = mapId != nullptr ? std::optional(*mapId) : std::nullopt;
    m_extraBindings = bindings != nullptr ? *bindings : di::ExtraBindings{};
    co_return;
}

void ConsumablesPage::EnterBattle() {
    if (!m_mapId) {
        engine::Debug::LogError("ConsumablesPage: no map to enter");
        return;
    }
    if (HangarController* hangar = HangarController::Instance()) hangar->EnterBattle(*m_mapId, m_extraBindings);
}

std::vector<std::int32_t> ConsumablesPage::GetSuperWeaponsData() {
    std::vector<const ConsumableInfo*> shown;
    if (GameData::consumableInfos) {
        for (const auto& [id, info] : *GameData::consumableInfos) {
            if (info && info->isSuperWeapon && (!info->isHidden || ProfileGarage::HaveConsumable(id))) shown.push_back(info.get());
        }
    }
    std::ranges::stable_sort(shown, {}, &ConsumableInfo::position);
    std::vector<std::int32_t> ids;
    for (const ConsumableInfo* info : shown) ids.push_back(info->id);
    return ids;
}
