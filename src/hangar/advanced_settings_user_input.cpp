/*
 * Moves the input settings between the page's controls and the stored preferences. ProfileChanged
 * fills the controls from the preferences, SaveParams writes them back, and ResetToDefault writes
 * the defaults and then refills through ProfileChanged; all three walk the same `kSliders` table
 * and treat the turret mode separately. Tabs are apart from this: Show picks one, and OnTabChanged
 * turns the panels on and off to match.
 */
#include "src/hangar/advanced_settings_user_input.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/prefs.h"
#include "platform/input/input_manager.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle_button_group.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/hud/input/input_settings_save_load.h"
#include "src/hud/input/user_remap_keyboard.h"

KR_DERIVED_COMPONENT(AdvancedSettingsUserInput, HangarPage, KR_FIELD(tabs), KR_FIELD(pages), KR_FIELD(TurretSensibility),
                     KR_FIELD(MoveXSensibility), KR_FIELD(MoveYSensibility), KR_FIELD(MoveXDeadZone),
                     KR_FIELD(MoveYDeadZone), KR_FIELD(typeTurret), KR_FIELD(panelKeyRemap));

namespace {

using S = InputSettingsSaveLoad;

// The sliders in the order the page shows and stores them, with their keys and defaults.
struct Slider {
    // A pointer to member, so one constant table serves whichever page instance applies it with
    // `this->*`.
    engine::Ref<ui::Scrollbar> AdvancedSettingsUserInput::*control;
    const char* key;
    float defaultValue;
};
constexpr Slider kSliders[] = {
    {&AdvancedSettingsUserInput::TurretSensibility, S::kTurretRotationSensitivity, S::TurretSensibilityDefault},
    {&AdvancedSettingsUserInput::MoveXSensibility, S::kSensitivityX, S::SensetivityXDefault},
    {&AdvancedSettingsUserInput::MoveYSensibility, S::kSensitivityY, S::SensitivityYDefault},
    {&AdvancedSettingsUserInput::MoveXDeadZone, S::kDeadZoneX, S::DeadZoneXDefault},
    {&AdvancedSettingsUserInput::MoveYDeadZone, S::kDeadZoneY, S::DeadZoneYDefault},
};

}  // namespace

void AdvancedSettingsUserInput::Create() {
    if (tabs) tabs->OnChange += {this, &AdvancedSettingsUserInput::OnTabsChange};
    m_buttons.Bind(*transform(), "btnSubmit", [this](ui::UIItem*) { SubmitForAdvancedInput(); });
    m_buttons.Bind(*transform(), "btnResetToDefault", [this](ui::UIItem*) { ResetToDefault(); });
    if (panelKeyRemap && input::InputManager::Instance() != nullptr && ProfileInfo::IsBattleTutorialCompleted()) {
        panelKeyRemap->LoadAllMaps();
    }
}

void AdvancedSettingsUserInput::Destroy() {
    // Undoes Create: both the button bindings and the tab handler refer to `this`.
    m_buttons.UnbindAll();
    if (tabs) tabs->OnChange -= {this, &AdvancedSettingsUserInput::OnTabsChange};
}

void AdvancedSettingsUserInput::OnTabsChange(ui::ToggleButtonGroup*) { OnTabChanged(); }

void AdvancedSettingsUserInput::Show() {
    // Touch is used unless the active page's window data holds a Tab under "SetTab".
    Tab tab = Tab::Touch;
    if (const GUIPager::Page* page = GUIPager::ActivePage(); page != nullptr && page->WindowData() != nullptr) {
        if (const Tab* wanted = page->WindowData()->Get<Tab>("SetTab")) tab = *wanted;
    }
    SetTab(tab);
}

void AdvancedSettingsUserInput::SetTab(Tab tab) {
    if (!tabs) return;
    if (tabs->SelectedIndex() != static_cast<int>(tab)) tabs->SetSelectedIndex(static_cast<int>(tab));
    // Called even when the index was already right, so the panels match the tab on every Show.
    OnTabChanged();
}

void AdvancedSettingsUserInput::OnTabChanged() {
    // Without a tab group the first panel is shown.
    const int selected = tabs ? tabs->SelectedIndex() : 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == selected);
    }
}

void AdvancedSettingsUserInput::ProfileChanged() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    for (const Slider& slider : kSliders) {
        if (ui::Scrollbar* control = (this->*slider.control).Get()) {
            // Replaces whatever the control showed, edits not yet stored included. A key never
            // stored, or no preferences at all, gives the default.
            control->SetValue(prefs != nullptr ? prefs->GetFloat(slider.key, slider.defaultValue) : slider.defaultValue);
        }
    }
    if (typeTurret) {
        typeTurret->SetSelectedIndex(prefs != nullptr ? prefs->GetInt(S::kTurretControlType, S::TurretTypeIndexDefault)
                                                      : S::TurretTypeIndexDefault);
    }
}

void AdvancedSettingsUserInput::SaveParams() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    for (const Slider& slider : kSliders) {
        // A control absent from the scene leaves its stored value untouched.
        if (const ui::Scrollbar* control = (this->*slider.control).Get()) prefs->SetFloat(slider.key, control->Value());
    }
    if (typeTurret) prefs->SetInt(S::kTurretControlType, typeTurret->SelectedIndex());
}

void AdvancedSettingsUserInput::SubmitForAdvancedInput() {
    // With no preferences available nothing is stored, and the pager still goes back.
    SaveParams();
    GUIPager::Back();
}

void AdvancedSettingsUserInput::ResetToDefault() {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) {
        // The defaults are written even for controls the scene lacks, and the refill below reads
        // them back. Without preferences ProfileChanged shows the defaults itself, so the controls
        // are reset either way.
        for (const Slider& slider : kSliders) prefs->SetFloat(slider.key, slider.defaultValue);
        prefs->SetInt(S::kTurretControlType, S::TurretTypeIndexDefault);
    }
    ProfileChanged();
}
