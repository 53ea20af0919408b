/*
 * Fills the settings page's controls from the stored preferences and the profile, and reacts while
 * the player changes them. Create attaches the handlers; Init prepares what depends on the device
 * and the game, then calls ProfileChanged, which loads the values, and ResetSettings repeats that
 * path. Volume and language changes go to the settings model and the localizer at once, while the
 * on/off toggles are read back on submit. The selected tab also decides, through isCalibrating,
 * what a submit does. Destroy detaches the handlers before the page goes.
 */
#include "src/hangar/settings_page.h"

#include <fmt/format.h>

#include <any>
#include <exception>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text_input.h"
#include "platform/ui/font.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/layout.h"
#include "src/core/misc_tools.h"
#include "src/core/transform_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/hangar/announcer_voice.h"
#include "src/server/manager.h"
#include "src/hangar/settings_page_controls.h"

KR_DERIVED_COMPONENT(SettingsPage, HangarPage, KR_FIELD(btnSettings), KR_FIELD(tabs), KR_FIELD(pages),
                     KR_FIELD(btnOpenLinkAccountPage), KR_FIELD(objectsOnlyForHandheldDevices), KR_FIELD(lblLanguage),
                     KR_FIELD(btnLanguageNext), KR_FIELD(btnLanguagePrev), KR_FIELD(lblPlayerId),
                     KR_FIELD(musicVolumeScrollbar), KR_FIELD(soundVolumeScrollbar), KR_FIELD(nickSpriteUiTextInput),
                     KR_FIELD(nickChangePrice), KR_FIELD(avatarAndFlagBtnGroup), KR_FIELD(btnAccountManagement),
                     KR_FIELD(invert), KR_FIELD(sliderControl), KR_FIELD(fireOnDoubleTap), KR_FIELD(hideMyFlag),
                     KR_FIELD(voiceDisabled), KR_FIELD(reverseControls), KR_FIELD(activatedTurretCenterButton),
                     KR_FIELD(controlOptionBtnGroup), KR_FIELD(calibrateBtn), KR_FIELD(pushForDailyBonus),
                     KR_FIELD(pushForUpgrade), KR_FIELD(pushForFuel), KR_FIELD(graphicsOptionsBtnGroup),
                     KR_FIELD(verticalLayout));

namespace {

using Language = Localizer::LocalizationLanguage;
using settings_controls::SetOn;
using settings_controls::SetShown;

constexpr int kEventPriority = 3;
constexpr std::int32_t kGyroscope = 1;               // ControlOption::gyroscope
constexpr std::int32_t kShowOnlyAvatars = 3;         // AvatarOption::showOnlyAvatars
// A reservation, not a limit: a longer enumeration still fits, at the cost of a reallocation.
constexpr std::size_t kLanguagesCapacity = 20;

}  // namespace

// The cast gives null both when no settings object is live and when the live one is of another
// type, so callers have to check the result.
SettingsPage* SettingsPage::Instance() { return dynamic_cast<SettingsPage*>(Settings::Instance()); }

void SettingsPage::Create() {
    HangarPage::Create();
    // Done before the handlers are attached, so one that looks up the live settings finds this
    // page.
    SetInstance(this);
    // The tab selector's handler, which the page's template would bind.
    if (tabs) tabs->OnChange += {this, &SettingsPage::OnTabChanged};
    BindButtons();
    // Returning here leaves the page with its tab and button handlers but without the event,
    // nickname and volume handlers below. Destroy detaches all of them without asking how far
    // Create came.
    if (!GameData::ServerDataReceived()) return;
    Dispatcher::Subscribe(EventId::SettingsSubmited, &SettingsPage::OnSettingsSubmited, kEventPriority);
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &SettingsPage::OnLanguageChange}, kEventPriority);
    if (engine::Transform* chooser = TransformExtensions::FindInHierarchy(*transform(), "btnChooseServer")) {
        const Http::Manager* manager = Http::Manager::Instance();
        // The button is of use only when there is another server to pick: one available server
        // hides it, two show it, and without a manager it is hidden too.
        chooser->gameObject()->SetActive(manager != nullptr && manager->GetAvailableServers().size() > 1);
    }
    if (nickSpriteUiTextInput) nickSpriteUiTextInput->OnTextChange += {this, &SettingsPage::OnNickChanged};
    if (musicVolumeScrollbar) musicVolumeScrollbar->OnScroll += {this, &SettingsPage::SetMusicVolumeFromSlider};
    if (soundVolumeScrollbar) soundVolumeScrollbar->OnScroll += {this, &SettingsPage::SetSoundVolumeFromSlider};
}

void SettingsPage::BindButtons() {
    const engine::Transform& root = *transform();
    m_buttons.Bind(root, "btnSubmit", {this, &SettingsPage::Submit});
    // The browsing buttons are the fields' objects, whatever they are named.
    const auto bindButton = [this](engine::GameObject* button, PageButtons::Handler handler) {
        if (button != nullptr) m_buttons.Bind(*button->transform(), button->name(), std::move(handler));
    };
    bindButton(btnLanguageNext.Get(), [this](ui::UIItem*) { NextLanguage(); });
    bindButton(btnLanguagePrev.Get(), [this](ui::UIItem*) { PreviousLanguage(); });
    m_buttons.Bind(root, "btnChooseServer", [this](ui::UIItem*) { OnChooseServerClicked(); });
    // One handler serves all these buttons and OnClick tells them apart by object name, so a name
    // added here also needs a branch there.
    for (const char* name :
         {"btnOpenAdvancedInputSettings", "btnOpenLinkAccountPage", "btnAccountManagement", "btnOpenBattleInterfacePage"}) {
        m_buttons.Bind(root, name, {this, &SettingsPage::OnClick});
    }
}

// The member handlers carry a pointer to this page, so they have to be off the controls and the
// dispatcher before it goes. Each one is removed with the same object and method pair that
// attached it.
void SettingsPage::Destroy() {
    m_buttons.UnbindAll();
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, &SettingsPage::OnSettingsSubmited);
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &SettingsPage::OnLanguageChange});
    if (tabs) tabs->OnChange -= {this, &SettingsPage::OnTabChanged};
    if (nickSpriteUiTextInput) nickSpriteUiTextInput->OnTextChange -= {this, &SettingsPage::OnNickChanged};
    if (musicVolumeScrollbar) musicVolumeScrollbar->OnScroll -= {this, &SettingsPage::SetMusicVolumeFromSlider};
    if (soundVolumeScrollbar) soundVolumeScrollbar->OnScroll -= {this, &SettingsPage::SetSoundVolumeFromSlider};
    if (controlOptionBtnGroup) controlOptionBtnGroup->OnChange -= {this, &SettingsPage::SetCalibrateBtnActivity};
    // The slot is cleared only while it still holds this page; a settings object that has taken it
    // over since stays in place.
    if (Settings::Instance() == this) SetInstance(nullptr);
    HangarPage::Destroy();
}

// Order matters here: controlOption, the swap-controls preference and avatarOption are corrected
// first, because ProfileChanged and ApplyScreenRotation at the end read them.
void SettingsPage::Init() {
    HangarPage::Init();
    const bool handheld = GameData::DeviceHasHyroscope();
    for (const auto& object : objectsOnlyForHandheldDevices) SetShown(object.Get(), handheld);

    if (handheld && controlOptionBtnGroup) {
        // Init runs again on every reset; one handler is enough.
        controlOptionBtnGroup->OnChange -= {this, &SettingsPage::SetCalibrateBtnActivity};
        controlOptionBtnGroup->OnChange += {this, &SettingsPage::SetCalibrateBtnActivity};
        controlOptionBtnGroup->SetSelectedIndex(ProfileInfo::controlOption);
        // Called directly as well, so the calibrate button is right even if setting the index did
        // not raise OnChange, for instance because that index was selected already.
        SetCalibrateBtnActivity(controlOptionBtnGroup.Get());
    } else {
        // Without a gyroscope the profile falls back to option 0, whatever was saved before.
        // ApplyScreenRotation then sees a value other than 1 and leaves auto-orientation on.
        ProfileInfo::controlOption = 0;
        if (controlOptionBtnGroup) controlOptionBtnGroup->SetSelectedIndex(0);
    }

    // The guard keeps the index of the highest level inside the list: a group with four buttons
    // skips this block and shows them as the template has them. With five, a desktop or console
    // hides the low level and shows the ultra one, and other devices do the opposite.
    if (graphicsOptionsBtnGroup && graphicsOptionsBtnGroup->ToggleBtns().size() > 4) {
        const engine::DeviceType type = engine::SystemInfo::deviceType();
        const bool desktop = type == engine::DeviceType::Desktop || type == engine::DeviceType::Console;
        const auto& buttons = graphicsOptionsBtnGroup->ToggleBtns();
        SetShown(buttons[static_cast<std::size_t>(::GraphicsLevel::lowQuality)].Get(), !desktop);
        SetShown(buttons[static_cast<std::size_t>(::GraphicsLevel::ultraQuality)].Get(), desktop);
        // Aligned after both visibility changes, so the layout works with the final set of
        // buttons.
        if (verticalLayout) verticalLayout->Align();
    }

    engine::Prefs* prefs = engine::Prefs::Instance();
    // The toggle for this preference is loaded and saved in one game only. Elsewhere the stored
    // value is forced to 0, since the player would have no way to switch it off here.
    if (prefs != nullptr && !GameData::IsGame(Game::Zundrak)) prefs->SetInt(PREF_SWAP_CONTROLS, 0);

    // The stored level goes into the model first, then to the buttons, and is applied last.
    graphicsLevel = StoredGraphicsLevel();
    if (graphicsOptionsBtnGroup) graphicsOptionsBtnGroup->SetSelectedIndex(static_cast<int>(graphicsLevel));
    SetQuality();

    // With flags switched off for the game, the option is overwritten before ProfileChanged
    // selects the matching button, so the hidden group holds 3 and SaveParams reads the same value
    // back.
    if (!GameData::countryFlagsIsOn) {
        SetShown(hideMyFlag.Get(), false);
        SetShown(avatarAndFlagBtnGroup.Get(), false);
        ProfileInfo::avatarOption = kShowOnlyAvatars;
    }
    ProfileChanged();
    ApplyScreenRotation();
}

// Auto-orientation is off only for the gyroscope option: 1 passes false, any other value passes
// true.
void SettingsPage::ApplyScreenRotation() { MiscTools::SetScreenAutoOrientation(ProfileInfo::controlOption != kGyroscope); }

// Overwrites what the controls show with the stored values, so edits not yet submitted are lost
// whenever this runs.
void SettingsPage::ProfileChanged() {
    HangarPage::ProfileChanged();
    RebuildLanguages();

    const engine::Prefs* prefs = engine::Prefs::Instance();
    SetMusicVolume(prefs != nullptr ? prefs->GetFloat(PREF_MUSIC_VOLUME, DEFAULT_MUSIC_VOLUME) : DEFAULT_MUSIC_VOLUME);
    SetSoundVolume(prefs != nullptr ? prefs->GetFloat(PREF_SOUND_VOLUME, DEFAULT_SOUND_VOLUME) : DEFAULT_SOUND_VOLUME);
    // The sliders take their position from the model, not from the preference, so they show the
    // value the model really holds after the setter.
    if (musicVolumeScrollbar) musicVolumeScrollbar->SetValue(MusicVolume());
    if (soundVolumeScrollbar) soundVolumeScrollbar->SetValue(SoundVolume());
    // A preference that was never stored reads as 1, so the button starts switched on. Without
    // preferences the toggle keeps its template state.
    if (activatedTurretCenterButton && prefs != nullptr) {
        activatedTurretCenterButton->SetIsOn(prefs->GetInt(PREF_TURRET_BUTTON_ACTIVE, 1) != 0);
    }
    if (GameData::IsGame(Game::Zundrak) && reverseControls && prefs != nullptr) {
        reverseControls->SetIsOn(prefs->GetInt(PREF_SWAP_CONTROLS, DEFAULT_SWAP_CONTROLS_VALUE) != 0);
    }

    SetOn(invert.Get(), ProfileInfo::isInvert);
    SetOn(fireOnDoubleTap.Get(), ProfileInfo::isFireOnDoubleTap);
    SetOn(hideMyFlag.Get(), ProfileInfo::isHideMyFlag);
    SetOn(sliderControl.Get(), ProfileInfo::isSliderControl);
    SetOn(pushForDailyBonus.Get(), ProfileInfo::isPushForDailyBonus);
    SetOn(pushForUpgrade.Get(), ProfileInfo::isPushForUpgrade);
    SetOn(pushForFuel.Get(), ProfileInfo::isPushForFuel);
    SetOn(voiceDisabled.Get(), ProfileInfo::isVoiceDisabled);
    if (avatarAndFlagBtnGroup) avatarAndFlagBtnGroup->SetSelectedIndex(ProfileInfo::avatarOption);
    SetInitialAcceleration(ProfileInfo::initialAcceleration);

    // Two conditions together: the profile has already entered a nickname, and the game data holds
    // a price for changing it.
    SetShown(nickChangePrice.Get(), ProfileInfo::nickEntered && GameData::changeNickPrice.has_value());
    StartRoutine(VoiceCheck());
    if (nickSpriteUiTextInput) nickSpriteUiTextInput->SetText(ProfileInfo::PlayerName());
    BuildPlayerIdLine();
    SetShown(btnAccountManagement.Get(), ProfileInfo::Level() >= GameData::accountManagementMinLevel);
}

// languageIndex is used as a position in languagesList and also cast from and to the enumeration,
// so the two have to agree: the list keeps the enumeration's order, starting at 0.
void SettingsPage::RebuildLanguages() {
    languagesList.clear();
    languagesList.reserve(kLanguagesCapacity);
    for (const auto& member : EnumNames::Members<Language>()) languagesList.push_back(member.value);
    languageIndex = ProfileInfo::languageIndex;
    // A fresh profile has chosen none: the page shows the device's language, which the texts are in.
    if (languageIndex == -1) languageIndex = static_cast<std::int32_t>(Localizer::Language());
    // Catches negative values other than -1 and positions past the end. With 10 languages, 9 is
    // accepted, while 10 is logged and replaced by English before ShowLanguage indexes the list.
    if (languageIndex < 0 || languageIndex >= static_cast<std::int32_t>(languagesList.size())) {
        engine::Debug::LogError(fmt::format(
            "Wrong languageIndex <{0}> was received from server! Set Language To English!", languageIndex));
        languageIndex = static_cast<std::int32_t>(Language::English);
    }
    ShowLanguage();
}

// Expects languageIndex to be inside the list; it does not check. The new language goes to the
// localizer at once, so browsing changes it before any submit, but the profile's index is written
// only in SaveParams.
void SettingsPage::ShowLanguage() {
    const Language language = languagesList[static_cast<std::size_t>(languageIndex)];
    if (lblLanguage) lblLanguage->SetText(EnumNames::Name(language));
    Localizer::SetLanguage(language);
}

// Wraps to position 1, so browsing never stops on entry 0. With 5 entries, stepping on from 4
// gives 5, which is past the end and becomes 1.
void SettingsPage::NextLanguage() {
    if (languagesList.empty()) return;
    if (++languageIndex >= static_cast<std::int32_t>(languagesList.size())) languageIndex = 1;
    ShowLanguage();
}

// The mirror of NextLanguage: with 5 entries, stepping back from 1 gives 0, which is below 1 and
// becomes 4.
void SettingsPage::PreviousLanguage() {
    if (languagesList.empty()) return;
    if (--languageIndex < 1) languageIndex = static_cast<std::int32_t>(languagesList.size()) - 1;
    ShowLanguage();
}

// A routine, so the page goes on working while the answer is awaited. The toggle ends up hidden
// when there is no announcer voice, when the check says no and when it fails.
engine::Routine SettingsPage::VoiceCheck() {
    bool available = false;
    if (AnnouncerVoice* voice = UpwardLink<AnnouncerVoice>::Installed()) {
        // The task is held in a local because it is needed on both sides of the yield: first to
        // wait on, then to read the result from.
        const engine::Task<bool> check = voice->CheckAvailability();
        co_yield check;
        try {
            available = check.Result();
        } catch (const std::exception& error) {
            engine::Debug::LogError(fmt::format("Settings: the voice check failed: {0}", error.what()));
        }
    }
    SetShown(voiceDisabled.Get(), available);
}

void SettingsPage::OnLanguageChange(EventId, EventInfo* info) {
    // The localizer's notice carries a payload; the page's own after a submit does not.
    if (info != nullptr) StartRoutine(VoiceCheck());
}

// For profile 42 in a region named "Eu", the text is "#42 ", then the translation under
// "lblServerName_Eu" or plain "Eu" if there is none, then " v" and the bundle version. A profile
// id below 1 leaves out the number along with its space.
void SettingsPage::BuildPlayerIdLine() {
    if (!lblPlayerId) return;
    const std::string id = ProfileInfo::profileId >= 1 ? fmt::format("#{0} ", ProfileInfo::profileId) : std::string();
    const Http::Manager* manager = Http::Manager::Instance();
    const std::string region = manager != nullptr ? EnumNames::Name(manager->Region()) : std::string();
    const std::string key = fmt::format("lblServerName_{0}", region);
    const std::string server = Localizer::ContainsKey(key) ? Localizer::GetText(key) : region;
    lblPlayerId->SetText(fmt::format("{0}{1} v{2}", id, server, GameData::GetBundleVersion()));
}

void SettingsPage::Show() {
    HangarPage::Show();
    if (const GUIPager::Page* active = GUIPager::ActivePage(); active != nullptr && active->WindowData() != nullptr) {
        // Whoever opens the page can pass a tab in the window data; without one the last selected
        // tab stays.
        if (const Tab* tab = active->WindowData()->Get<Tab>("Tab")) SetTab(*tab);
    }
    if (btnSettings) btnSettings->SetActivated(false);
}

void SettingsPage::Hide() {
    HangarPage::Hide();
    if (btnSettings) btnSettings->SetActivated(true);
}

// Does nothing when the tab is already selected, so this call then causes no OnTabChanged.
void SettingsPage::SetTab(Tab tab) {
    if (tabs && tabs->SelectedIndex() != static_cast<int>(tab)) tabs->SetSelectedIndex(static_cast<int>(tab));
}

std::int32_t SettingsPage::CurrentTab() const { return tabs ? tabs->SelectedIndex() : -1; }

// Pages are matched to tabs by position, so both have to keep the same order. Selecting tab 4
// shows pages[4] and hides the rest; an index of -1 hides them all.
void SettingsPage::OnTabChanged(ui::ToggleButtonGroup* group) {
    const int selected = group->SelectedIndex();
    for (std::size_t i = 0; i < pages.size(); ++i) SetShown(pages[i].Get(), static_cast<int>(i) == selected);
    // Selecting the calibration tab arms Submit to take a reading instead of saving; selecting
    // another tab disarms it.
    isCalibrating = selected == static_cast<int>(Tab::Hyroscope);
}

void SettingsPage::SetCalibrateBtnActivity(ui::ToggleButtonGroup* group) {
    SetShown(calibrateBtn.Get(), group->SelectedIndex() == kGyroscope);
}

// Scrolling changes the model so the player hears the result; SaveParams writes the preference
// later.
void SettingsPage::SetMusicVolumeFromSlider(ui::Scrollbar* scrollbar) { SetMusicVolume(scrollbar->Value()); }

void SettingsPage::SetSoundVolumeFromSlider(ui::Scrollbar* scrollbar) { SetSoundVolume(scrollbar->Value()); }

void SettingsPage::OnNickChanged(ui::TextInput* input) {
    const std::string& text = input->Text();
    // The result is a byte count, which is what substr needs, since a character may take several
    // bytes.
    const std::size_t cut = ui::Utf8PrefixLength(text, MAX_NAME_LENGTH);
    // Text is set only when something is cut. If that raises OnTextChange again, the second pass
    // finds text that fits and stops.
    if (cut < text.size()) input->SetText(text.substr(0, cut));
}
