// `ConsumablesPage`: the hangar page "ConsumablesPage" that a map card opens before a battle, with
// the window data "mapId" and "extraBindings"; its battle button enters that battle. A component of
// the page's object; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/di/context.h"
#include "src/hangar/hangar_page.h"

class ConsumablesPage : public HangarPage {
public:
    static constexpr const char* kPageName = "ConsumablesPage";

    // The battle button: enters the battle the page was opened for; nothing without one.
    void EnterBattle();
    // The catalogue's super weapons that are shown or owned, by position (ties in catalogue order).
    static std::vector<std::int32_t> GetSuperWeaponsData();

protected:
    engine::Task<> OnWindowDataChanged(const ParamDict* windowData) override;

private:
    std::optional<std::int32_t> m_mapId;
    di::ExtraBindings m_extraBindings;
};
