// `ConsumablesPage`: the hangar page "ConsumablesPage" that a map card opens before a battle, with
// the window data "mapId" and "extraBindings"; its battle button (the clickable item named
// "btnToBattle" in the page's template, bound when the page is made) enters that battle. A
// component of the page's object; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/di/context.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_item.h"
#include "src/hangar/hangar_page.h"

class ConsumablesPage : public HangarPage {
public:
    static constexpr const char* kPageName = "ConsumablesPage";

    // The battle button: enters the battle the page was opened for; nothing without one.
    void EnterBattle();
    // A tapped button of the page: the battle button enters the battle; others do nothing here.
    void OnClick(ui::UIItem* item);
    // The catalogue's super weapons that are shown or owned, by position (ties in catalogue order).
    static std::vector<std::int32_t> GetSuperWeaponsData();

protected:
    void Create() override;
    void Destroy() override;
    engine::Task<> OnWindowDataChanged(const ParamDict* windowData) override;

private:
    engine::Ref<ui::UIItem> m_battleButton;
    std::optional<std::int32_t> m_mapId;
    di::ExtraBindings m_extraBindings;
};
