// The settings page's way out: submit (with the gyroscope calibration), saving the page into the
// model, the profile and the preferences, applying the settings, the nickname change and the
// page's buttons.
#include <fmt/format.h>

#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/input.h"
#include "platform/engine/prefs.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/hangar/settings_page.h"
#include "src/hangar/settings_page_controls.h"
#include "src/hangar/hangar_services.h"
#include "src/server/manager.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/startup/server_chooser.h"

namespace {

using settings_controls::IsOn;

// Takes a localization key, not finished text. Without a message box the key goes to the log, so
// the caller can carry on.
void ShowInfo(std::string_view key) {
    if (MessageBox::Instance() == nullptr) {
        engine::Debug::LogWarning(fmt::format("Settings: no message box to show \"{0}\"", key));
        return;
    }
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(key));
}

void SettingsPageSubmitOpenPage(const std::string& page, bool addToHistory) {
    GUIPager::SetActivePage(page, addToHistory, -1);
}

// Level and gold are read at the moment of the call, so the event describes the player as of then.
void LogNicknameChanging(AnalyticsEnums::Action action) {
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(AnalyticsEnums::Category::NicknameChanging)
                                   .SetAction(action)
                                   .SetLabel(AnalyticsEnums::Subject::PlayerLevel, ProfileInfo::Level())
                                   .SetValue(ProfileInfo::Gold()));
}

// Saving the page, the profile save and the submit notices, once the nickname (if changed) was accepted.
void ApplySettings() {
    // The event counts as a success only while the profile's name still differs from the model's.
    // A submit that left the name alone has equal names and is logged as a closed window.
    LogNicknameChanging(ProfileInfo::PlayerName() != Settings::PlayerName() ? AnalyticsEnums::Action::Succeed
                                                                            : AnalyticsEnums::Action::ClosedWindow);
    Settings::SetQuality();
    ProfileInfo::SaveToServer(nullptr);
    // Sent without a payload, which the page's own OnLanguageChange ignores, so no second voice
    // check starts. The submit notice comes last because its handler leaves for the main menu,
    // after the profile save has been started.
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
}

}  // namespace

// Does one of two jobs. On the calibration tab it records the device's position and goes back to
// the configuration tab without saving; otherwise it saves the page and, if the name was edited,
// waits for the server's answer before applying the rest.
void SettingsPage::Submit(ui::UIItem*) {
    // The control option stored before this submit: the page's new choice rules from the next Init.
    ApplyScreenRotation();
    if (isCalibrating) {
        const engine::Vector3 acceleration = engine::Input::acceleration();
        // Both copies are needed: SaveParams later writes the model's value over the profile's, so
        // with only the profile set, the next submit would bring the old reading back.
        ProfileInfo::initialAcceleration = acceleration;
        SetInitialAcceleration(acceleration);
        // Cleared here as well as in OnTabChanged, so the next submit saves even if the page has
        // no tab group to switch.
        isCalibrating = false;
        SetTab(Tab::Configuration);
        return;
    }
    // The list stays empty until the profile is first loaded, and the check then skips the lookup.
    if (languageIndex >= 0 && languageIndex < static_cast<std::int32_t>(languagesList.size())) {
        Localizer::SetLanguage(languagesList[static_cast<std::size_t>(languageIndex)]);
    }
    // Without a nickname field the profile's own name is used, so the comparison below finds no
    // change and no request is sent.
    SetPlayerName(nickSpriteUiTextInput ? nickSpriteUiTextInput->Text() : ProfileInfo::PlayerName());
    SaveParams();
    if (ProfileInfo::PlayerName() != PlayerName()) {
        // The page's values are already in the profile and the preferences at this point. If the
        // server refuses the name, they stay there, but ApplySettings does not run: no profile
        // save is started and the page stays open.
        SetNickName(PlayerName(), ApplySettings);
    } else {
        ApplySettings();
    }
}

// Leaves out the rotation, calibration, language and nickname steps of Submit, so it sends no name
// change.
void SettingsPage::SubmitForAdvancedInput(ui::UIItem*) {
    SaveParams();
    ApplySettings();
}

// Copies the controls into the model, the profile and the preferences. A missing control changes
// nothing: its setting keeps the value it had.
void SettingsPage::SaveParams() {
    if (musicVolumeScrollbar) SetMusicVolume(musicVolumeScrollbar->Value());
    if (soundVolumeScrollbar) SetSoundVolume(soundVolumeScrollbar->Value());
    if (graphicsOptionsBtnGroup) {
        const int selected = graphicsOptionsBtnGroup->SelectedIndex();
        // An index of -1, meaning no selection, or one past the highest level leaves the current
        // level alone instead of casting it to an invalid one.
        if (selected >= 0 && selected <= static_cast<int>(::GraphicsLevel::ultraQuality)) {
            graphicsLevel = static_cast<::GraphicsLevel>(selected);
        }
    }
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr && activatedTurretCenterButton) {
        prefs->SetInt(PREF_TURRET_BUTTON_ACTIVE, activatedTurretCenterButton->IsOn() ? 1 : 0);
    }
    if (prefs != nullptr && GameData::IsGame(Game::Zundrak) && reverseControls) {
        prefs->SetInt(PREF_SWAP_CONTROLS, reverseControls->IsOn() ? 1 : 0);
    }

    // The current value doubles as the fallback for a missing toggle, so the assignment then
    // writes back what was there.
    ProfileInfo::isInvert = IsOn(invert.Get(), ProfileInfo::isInvert);
    ProfileInfo::isFireOnDoubleTap = IsOn(fireOnDoubleTap.Get(), ProfileInfo::isFireOnDoubleTap);
    ProfileInfo::isPushForDailyBonus = IsOn(pushForDailyBonus.Get(), ProfileInfo::isPushForDailyBonus);
    ProfileInfo::isPushForUpgrade = IsOn(pushForUpgrade.Get(), ProfileInfo::isPushForUpgrade);
    ProfileInfo::isPushForFuel = IsOn(pushForFuel.Get(), ProfileInfo::isPushForFuel);
    ProfileInfo::languageIndex = languageIndex;
    ProfileInfo::initialAcceleration = InitialAcceleration();
    ProfileInfo::isVoiceDisabled = IsOn(voiceDisabled.Get(), ProfileInfo::isVoiceDisabled);
    ProfileInfo::isSliderControl = IsOn(sliderControl.Get(), ProfileInfo::isSliderControl);
    // Button positions are the option values themselves, so position 1 stores the gyroscope.
    // Devices without one are skipped, as Init has already set 0 for them.
    if (GameData::DeviceHasHyroscope() && controlOptionBtnGroup && controlOptionBtnGroup->SelectedIndex() >= 0) {
        ProfileInfo::controlOption = controlOptionBtnGroup->SelectedIndex();
    }
    ProfileInfo::isHideMyFlag = IsOn(hideMyFlag.Get(), ProfileInfo::isHideMyFlag);
    if (avatarAndFlagBtnGroup && avatarAndFlagBtnGroup->SelectedIndex() >= 0) {
        ProfileInfo::avatarOption = avatarAndFlagBtnGroup->SelectedIndex();
    }

    // The profile is complete by now, so missing preferences cost only the volumes and the
    // graphics level below.
    if (prefs == nullptr) return;
    prefs->SetFloat(PREF_MUSIC_VOLUME, MusicVolume());
    prefs->SetFloat(PREF_SOUND_VOLUME, SoundVolume());
    prefs->SetInt(PREF_GRAPHICS_LEVEL, static_cast<int>(graphicsLevel));
    // Saved once after the last value, which also covers the turret and swap-controls values set
    // further up.
    prefs->TrySave("Settings:");
}

// Returns before the server has answered. The callbacks are moved into the request's handlers,
// which keep them alive until then.
void SettingsPage::SetNickName(const std::string& newNickname, std::function<void()> successCallback,
                               std::function<void()> failureCallback) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("Change nick error: no game server client");
        return;
    }
    manager->ChangeNickName(
        newNickname,
        [successCallback = std::move(successCallback)](Http::Response&) {
            if (successCallback) successCallback();
        },
        [failureCallback = std::move(failureCallback)](Http::Response& response) {
            // The page may have closed while the request was out.
            SettingsPage* page = Instance();
            engine::Debug::Log("Change nick error: " + EnumNames::Name(response.ServerError()));
            // Puts the name still in force back into the field, replacing the refused one,
            // whatever the error was.
            if (page != nullptr && page->nickSpriteUiTextInput) page->nickSpriteUiTextInput->SetText(ProfileInfo::PlayerName());
            // Two refusals get a message of their own; other errors are only logged. The messages
            // do not need the page, so they appear even after it has closed.
            if (response.ServerError() == Http::Error::ShopNotEnoughMoney) {
                ShowInfo("lblNotEnoughGoldForNick");
                LogNicknameChanging(AnalyticsEnums::Action::NotEnoughMoney);
            } else if (response.ServerError() == Http::Error::InternalInvalidNickname) {
                ShowInfo("lblBadNickName");
                const std::string* active = GUIPager::ActivePageName();
                // The tab changes only while this page is still the active one, so a late answer
                // does not alter a page the player has left.
                if (page != nullptr && active != nullptr && *active == "Settings") page->SetTab(Tab::Main);
            }
            // Runs last and for every error, once the field, the message and the tab are settled.
            if (failureCallback) failureCallback();
        });
}

// Static, so the dispatcher holds a plain function with no page pointer, and Destroy removes it by
// that same function.
void SettingsPage::OnSettingsSubmited(EventId, EventInfo*) { SettingsPageSubmitOpenPage("MainMenu", true); }

// Routes by the name of the tapped object, so the names have to match those bound in BindButtons;
// an unknown name does nothing.
void SettingsPage::OnClick(ui::UIItem* item) {
    if (item == nullptr) return;
    const std::string& name = item->gameObject()->name();
    if (name == "btnOpenAdvancedInputSettings") {
        SettingsPageSubmitOpenPage("AdvancedInputSettings", true);
    } else if (name == "btnOpenLinkAccountPage") {
        UpwardLink<HangarServices>::Get().OpenLinkAccountPage();
    } else if (name == "btnAccountManagement") {
        UpwardLink<HangarServices>::Get().OpenAccountManagementWebPage();
    } else if (name == "btnOpenBattleInterfacePage") {
        SettingsPageSubmitOpenPage("BattleInterfacePage", false);
    }
}

// Forgets the stored choice and tells the player so; the current server connection is not touched
// here.
void SettingsPage::OnChooseServerClicked() {
    Kroval::Loading::ServerChooser::ClearChoose();
    ShowInfo("msgServerChooseReseted");
}
