// `SettingsPage`: the hangar page "Settings", the component side of the settings model: tabs of
// options, the volume sliders, graphics level, language, nickname, notification, control and
// display switches, gyroscope calibration and the player-id line. It fills the model from the
// stored preferences and the profile, and on submit writes them back, saves the profile and
// changes the nickname through the game server. While it exists it is `Settings::Instance()`.
// Its template wires the buttons by name ("btnSubmit", "btnChooseServer" and the names `OnClick`
// knows) and the language browsing buttons by the fields `btnLanguageNext` and `btnLanguagePrev`.
// A component of the page's object in the hangar scene; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "src/core/enum_names.h"
#include "src/data/settings.h"
#include "src/gui/pages/page_buttons.h"
#include "src/hangar/hangar_page.h"
#include "src/startup/localizer.h"

class ActivatedUpDownButton;
class Layout;
namespace ui {
class Scrollbar;
class TextInput;
class TextMesh;
class ToggleButton;
class ToggleButtonGroup;
class UIItem;
}  // namespace ui

class SettingsPage : public HangarPage, public Settings {
public:
    enum class Tab : std::int32_t { Main = 0, Configuration = 1, Notifications = 2, Graphics = 3, Hyroscope = 4 };
    KR_ENUM_NAMES_IN_CLASS(Tab, Main, Configuration, Notifications, Graphics, Hyroscope)

    // Set in the page's template; those said to be optional may be missing.
    engine::Ref<ActivatedUpDownButton> btnSettings;  // optional
    engine::Ref<ui::ToggleButtonGroup> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> btnOpenLinkAccountPage;
    std::vector<engine::Ref<engine::GameObject>> objectsOnlyForHandheldDevices;
    engine::Ref<ui::TextMesh> lblLanguage;
    engine::Ref<engine::GameObject> btnLanguageNext;
    engine::Ref<engine::GameObject> btnLanguagePrev;
    engine::Ref<ui::TextMesh> lblPlayerId;  // optional
    engine::Ref<ui::Scrollbar> musicVolumeScrollbar;
    engine::Ref<ui::Scrollbar> soundVolumeScrollbar;
    engine::Ref<ui::TextInput> nickSpriteUiTextInput;
    // The price view of a nickname change, shown only when a change costs something.
    engine::Ref<engine::GameObject> nickChangePrice;
    engine::Ref<ui::ToggleButtonGroup> avatarAndFlagBtnGroup;
    engine::Ref<engine::GameObject> btnAccountManagement;  // optional
    engine::Ref<ui::ToggleButton> invert;
    engine::Ref<ui::ToggleButton> sliderControl;  // optional
    engine::Ref<ui::ToggleButton> fireOnDoubleTap;
    engine::Ref<ui::ToggleButton> hideMyFlag;
    engine::Ref<ui::ToggleButton> voiceDisabled;
    engine::Ref<ui::ToggleButton> reverseControls;              // optional
    engine::Ref<ui::ToggleButton> activatedTurretCenterButton;  // optional
    engine::Ref<ui::ToggleButtonGroup> controlOptionBtnGroup;   // optional
    engine::Ref<ui::UIItem> calibrateBtn;                       // optional
    engine::Ref<ui::ToggleButton> pushForDailyBonus;
    engine::Ref<ui::ToggleButton> pushForUpgrade;
    engine::Ref<ui::ToggleButton> pushForFuel;
    // Four or five buttons, by `GraphicsLevel`.
    engine::Ref<ui::ToggleButtonGroup> graphicsOptionsBtnGroup;
    engine::Ref<Layout> verticalLayout;  // optional

    // The live page, or null.
    static SettingsPage* Instance();

    void SetTab(Tab tab);
    std::int32_t CurrentTab() const;
    // Reloads every control from the preferences and the profile, dropping unsaved edits.
    void ResetSettings() { Init(); }
    // Asks the game server for the new nickname; `successCallback` runs only when it was accepted,
    // `failureCallback` after the refusal's message.
    void SetNickName(const std::string& newNickname, std::function<void()> successCallback,
                     std::function<void()> failureCallback = {});

    // Handlers of the page's buttons.
    void Submit(ui::UIItem* item);
    void SubmitForAdvancedInput(ui::UIItem* item);
    void OnClick(ui::UIItem* item);
    void OnTabChanged(ui::ToggleButtonGroup* group);
    void NextLanguage();
    void PreviousLanguage();
    void OnChooseServerClicked();

    const std::vector<Localizer::LocalizationLanguage>& LanguagesList() const { return languagesList; }

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void ProfileChanged() override;

private:
    void SaveParams();
    void ApplyScreenRotation();
    void RebuildLanguages();
    void ShowLanguage();
    engine::Routine VoiceCheck();
    void BuildPlayerIdLine();
    void SetMusicVolumeFromSlider(ui::Scrollbar* scrollbar);
    void SetSoundVolumeFromSlider(ui::Scrollbar* scrollbar);
    void OnNickChanged(ui::TextInput* input);
    void SetCalibrateBtnActivity(ui::ToggleButtonGroup* group);
    void OnLanguageChange(EventId id, EventInfo* info);
    static void OnSettingsSubmited(EventId id, EventInfo* info);

    void BindButtons();

    std::vector<Localizer::LocalizationLanguage> languagesList;
    PageButtons m_buttons;
};
