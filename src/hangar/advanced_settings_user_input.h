// `AdvancedSettingsUserInput`: the hangar page "AdvancedInputSettings" with the touch settings tab
// (sliders and the turret mode) and the key remapping tab. It shows the stored values each time it
// is refreshed and stores them only on submit or reset; window data "SetTab" picks the tab. Its
// template wires the buttons "btnSubmit" and "btnResetToDefault" by name. A component of the page;
// main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/gui/pages/page_buttons.h"
#include "src/hangar/hangar_page.h"

namespace ui {
class Scrollbar;
class ToggleButtonGroup;
}  // namespace ui
class UserRemapKeyboard;

class AdvancedSettingsUserInput : public HangarPage {
public:
    enum class Tab : std::int32_t { Touch = 0, KeyRemap = 1 };

    engine::Ref<ui::ToggleButtonGroup> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<ui::Scrollbar> TurretSensibility;
    engine::Ref<ui::Scrollbar> MoveXSensibility;
    engine::Ref<ui::Scrollbar> MoveYSensibility;
    engine::Ref<ui::Scrollbar> MoveXDeadZone;
    engine::Ref<ui::Scrollbar> MoveYDeadZone;
    engine::Ref<ui::ToggleButtonGroup> typeTurret;
    engine::Ref<UserRemapKeyboard> panelKeyRemap;

    // The save button: stores the controls' values, then the pager goes back.
    void SubmitForAdvancedInput();
    // Stores the six defaults and shows them.
    void ResetToDefault();
    // Each page is shown exactly when its index is the selected tab.
    void OnTabChanged();
    void SetTab(Tab tab);

protected:
    void Create() override;
    void Destroy() override;
    void Show() override;
    void ProfileChanged() override;

private:
    void SaveParams();
    void OnTabsChange(ui::ToggleButtonGroup* group);

    PageButtons m_buttons;
};
