// The main menu side of the hangar controller: its labels, markers and stickers, its buttons,
// the back key and the quit question.
#include "src/hangar/hangar_controller.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/core/misc_tools.h"
#include "src/core/transform_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/settings_page.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"

namespace {

// Keeps the main menu in step with the profile and the sale data, and turns key and button presses
// into page changes. `TakeMainMenuParts` fills the references the scene left unset, and the
// refresh methods skip those that are still null, so a menu without some of the parts keeps
// working. Events reach the short handlers at the end, which mostly forward to those refreshes.
// The back key goes through `Update` to `OnBackClick`, which decides by the pager's active page;
// its quit question is answered in `QuitGame`.
constexpr const char* kHangarControllerMenuMainMenuPage = "MainMenu";

HangarServices& HangarControllerMenuServices() { return UpwardLink<HangarServices>::Get(); }

// The component named `name` under `root`, for a field the scene left unset.
template <class T>
void TakeByName(engine::Ref<T>& field, engine::Transform& root, std::string_view name) {
    // A reference set in the scene wins over the search by name.
    if (field) return;
    // For a game object the first match is taken. For a component the search goes on past matches
    // that don't carry it, and the field stays null if none does.
    for (engine::Transform* found : TransformExtensions::FindChildsInHierarchy(root, name)) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            field = found->gameObject();
            return;
        } else if (T* component = found->gameObject()->template GetComponent<T>()) {
            field = component;
            return;
        }
    }
}

// The pager may report no active page; that counts as a mismatch for every name.
bool ActivePageIs(std::string_view name) {
    const std::string* page = GUIPager::ActivePageName();
    return page != nullptr && *page == name;
}

void OpenPage(const char* page, VoiceEventKey voice) {
    GUIPager::SetActivePage(page, true, -1);
    EventInfo_I required(static_cast<std::int32_t>(voice));
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &required);
}

// The discount comes as a function so that it is asked for only while a sale is on. With a largest
// discount of 30, the sticker's format string receives 30; without a sale the sticker is hidden
// and its text left as it was.
void UpdateSticker(SaleSticker* sticker, bool saleGoing, std::int32_t (*maxDiscount)()) {
    if (sticker == nullptr) return;
    sticker->SetActive(saleGoing);
    if (!saleGoing) return;
    const std::array<std::int32_t, 1> discount{maxDiscount()};
    sticker->SetTextWithFormatString(discount);
}

}  // namespace

void HangarController::TakeMainMenuParts() {
    engine::Transform& root = *transform();
    TakeByName(lblUserLevel, root, "lblUserLevel");
    TakeByName(lblUserName, root, "lblUserName");
    TakeByName(lblVehicleName, root, "lblVehicleName");
    TakeByName(userLevelBar, root, "userLevelBar");
    TakeByName(experienceLabel, root, "experienceLabel");
    TakeByName(armoryUpgradeStatusSprite, root, "armoryUpgradeStatusSprite");
    // Searched under the same object name as the field above: that one takes the first object
    // found, this one the first that has an `ActivationScript`.
    TakeByName(armoryUpgradeStatusChanger, root, "armoryUpgradeStatusSprite");
    TakeByName(hasDoubleExpTanksIndicator, root, "hasDoubleExpTanksIndicator");
    TakeByName(doubleExpWrapper, root, "doubleExpWrapper");
    TakeByName(btnVehicleShopSaleSticker, root, "btnVehicleShopSaleSticker");
    TakeByName(btnPatternShopSaleSticker, root, "btnPatternShopSaleSticker");
    TakeByName(btnDecalShopSaleSticker, root, "btnDecalShopSaleSticker");
    // Hidden from the start; `OnVehicleSelected` shows it once a vehicle from the double
    // experience list is selected.
    if (engine::GameObject* wrapper = doubleExpWrapper.Get()) wrapper->SetActive(false);
}

// Binding and unbinding walk the same table, so each name is removed with the handler it was
// registered with. A new button needs only a row here.
void HangarController::BindMainMenuButtons(bool bind) {
    const std::pair<const char*, GUIController::ClickHandler> buttons[] = {
        {kVehicleShopButtonName, {this, &HangarController::OnVehicleShopEnter}},
        {kArmoryButtonName, {this, &HangarController::OnArmoryEnter}},
        {kBackButtonName, {this, &HangarController::OnBackClick}},
        {kSettingsButtonName, {this, &HangarController::OnSettingsClick}},
        {kBattleButtonName, {this, &HangarController::OnMainMenu_BtnToBattle_Click}},
        {kPatternButtonName, {this, &HangarController::OnPatternShopClick}},
        {kDecalButtonName, {this, &HangarController::OnDecalsShopClick}},
    };
    for (const auto& [name, handler] : buttons) {
        if (bind) {
            GUIController::ListenButtonClick(name, handler);
        } else {
            GUIController::RemoveButtonClickListener(name, handler);
        }
    }
}

void HangarController::ShowUserInfo() {
    if (ui::TextMesh* label = lblUserLevel.Get()) label->SetText(std::to_string(ProfileInfo::Level()));
    if (ui::TextMesh* label = lblVehicleName.Get()) {
        // A copy, so replacing the underscores below doesn't touch the shared vehicle record. The
        // label becomes empty when the vehicle isn't found.
        std::string name;
        if (GameData::vehicleInfos) {
            const auto found = GameData::vehicleInfos->find(ProfileInfo::InstalledVehicle());
            if (found != GameData::vehicleInfos->end() && found->second) name = found->second->vehicleName;
        }
        for (char& c : name) {
            if (c == '_') c = ' ';
        }
        label->SetText(name);
    }
    if (ui::TextMesh* label = lblUserName.Get()) label->SetText(ProfileInfo::PlayerName());
    if (ProgressBar* bar = userLevelBar.Get()) {
        // The bar shows progress inside the current level, not total experience: with bounds of
        // 1000 and 3000 and an experience of 1500 it gets 500 / 2000 = 0.25. Equal bounds would
        // divide by zero, so they give 0.
        const float span = static_cast<float>(ProfileInfo::NextExperience() - ProfileInfo::PrevExperience());
        const float done = static_cast<float>(ProfileInfo::Experience() - ProfileInfo::PrevExperience());
        bar->SetPercentage(span != 0.0f ? done / span : 0.0f);
    }
    if (ui::TextMesh* label = experienceLabel.Get()) {
        label->SetText(MiscTools::GetCultureSpecificFormatOfNumber(ProfileInfo::Experience()));
    }
}

void HangarController::UpdateBtnArmoryDeliverArrow() {
    engine::GameObject* marker = armoryUpgradeStatusSprite.Get();
    if (marker == nullptr) return;
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const bool shown = upgrades && upgrades->IsAnyModuleCanBePurchasedOrDelivered();
    marker->SetActive(shown);
    // `shown` is true only when `upgrades` isn't null, so testing it here also guards the call
    // below. A hidden marker keeps its last look.
    if (ActivationScript* changer = armoryUpgradeStatusChanger.Get(); shown && changer != nullptr) {
        changer->SetActivated(upgrades->IsWaitingForAnyModule());
    }
}

void HangarController::UpdateMainMenuSaleStickers() {
    // Until the server data has arrived the stickers are left as they are, neither shown nor
    // hidden.
    if (!GameData::ServerDataReceived()) return;
    UpdateSticker(btnVehicleShopSaleSticker.Get(), GameData::IsVehicleSaleGoing(), &GameData::MaxVehicleDiscount);
    UpdateSticker(btnPatternShopSaleSticker.Get(), GameData::IsPatternSaleGoing(), &GameData::MaxPatternDiscount);
    UpdateSticker(btnDecalShopSaleSticker.Get(), GameData::IsDecalSaleGoing(), &GameData::MaxDecalDiscount);
}

void HangarController::Update() {
    // The key counts only on the frame it goes down, and only for a controller that started with
    // server data.
    if (!m_live || !Kroval::Input::GetButtonDown("Back")) return;
    if (ActivePageIs("EULAInfoPage") || ActivePageIs("BattleInterfacePage")) return;
    const bool mainMenu = ActivePageIs(kHangarControllerMenuMainMenuPage);
    // On these pages the key doesn't take the ordinary way back. The main menu is among them
    // because it has its own branch below, which leaves the key without effect on the web
    // platform.
    const bool keyless = mainMenu || ActivePageIs("EnterName") || ActivePageIs("DailyBonus") || ActivePageIs("UpdateGame");
    // An open message box also stops the key on ordinary pages, so the page beneath it can't
    // change while a question waits.
    if (!keyless && !MessageBox::IsShown()) {
        OnBackClick(kBackButtonName);
    } else if (mainMenu && !HangarControllerMenuServices().IsWebPlatform()) {
        OnBackClick(kBackButtonName);
    }
}

void HangarController::OnBackClick(const std::string& /*buttonName*/) {
    // Back in the history unless a vehicle change is loading; false when the key stops there.
    const auto back = [this] {
        // Leaving is refused while a vehicle change is loading; the false result also keeps the
        // back sound silent.
        if (isVehicleStillNotLoad) return false;
        GUIPager::Back();
        return true;
    };
    bool played = true;
    if (ActivePageIs(kHangarControllerMenuMainMenuPage)) {
        // On the web platform, or while a save is pending, the quit question isn't asked and the
        // press is an ordinary step back.
        if (HangarControllerMenuServices().IsWebPlatform() || isWaitingForSaving) {
            played = back();
        } else {
            // The question gets a page of its own in the pager, which is what `QuitGame` steps
            // back from when the answer isn't Yes.
            GUIPager::SetActivePage("QuitGame", false, -1);
            const std::string text = HelpTools::ToSpriteColorFormatString(quitGameQuestionTextColor, "^C");
            // The text colour is passed twice, before the game colour and after the name, so the
            // localized text can return to it once the name is written.
            const std::array<std::string, 4> parameters{text, HelpTools::ToSpriteColorFormatString(quitGameQuestionGameColor, "^C"),
                                                        std::string(EnumNames::Name(GameData::CurInterface())), text};
            MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("QuitGameConfirm", parameters), &HangarController::QuitGame);
        }
    } else if (ActivePageIs("Settings")) {
        // The reset comes before the step back and happens even when `back` then refuses to leave.
        if (SettingsPage* settings = SettingsPage::Instance()) settings->ResetSettings();
        played = back();
    } else if (ActivePageIs("FortunePage")) {
        // The turning wheel is tested first, so during a spin `back` isn't called at all and the
        // page stays.
        played = !HangarControllerMenuServices().FortuneWheelTurning() && back();
    } else if (ActivePageIs("Chat") && HangarControllerMenuServices().ChatShowsFriendChat()) {
        // Inside a friend's chat the press only returns to the friends tab; the chat page stays
        // open and no back sound is played.
        HangarControllerMenuServices().SwitchChatToFriendsTab();
        played = false;
    } else {
        played = back();
    }
    if (played) PlayBackSound();
}

void HangarController::PlayBackSound() {
    // The scene's own clip is the fallback for when the dispatcher reports that it played nothing
    // for this sound.
    if (!AudioDispatcher::PlayClip(UIHangarSoundEnum::Back, false, false)) PlaySound(backSound);
}

void HangarController::QuitGame(MessageBox::Answer answer) {
    // Every answer other than Yes counts as staying.
    if (answer != MessageBox::Answer::Yes) {
        GUIPager::Back();
        return;
    }
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    // Quitting waits in the callback, so the indicator stays on until the advertisement is done.
    // The callback captures nothing and therefore doesn't need the controller to be alive.
    // Notifications are scheduled before the quit call, since nothing after that call can be
    // relied on to run.
    HangarControllerMenuServices().ShowAdvertisement(HangarServices::AdsShowingMode::OnQuit, [] {
        KrovalSplashScreen::SetActiveWaitingIndicator(false);
        HangarControllerMenuServices().ScheduleLocalNotifications();
        GameData::QuitGame();
    });
}

void HangarController::PlaySound(const audio::AudioClipPtr& clip) {
    if (clip) AudioDispatcher::PlayClip(clip);
}

void HangarController::ShowCommonStat(ui::UIItem* /*item*/) {
    if (GameData::IsGame(Game::Zundrak)) {
        GUIPager::SetActivePage("CommonStat", true, -1);
        HangarControllerMenuServices().SetupStatisticsButtons();
    } else {
        HangarControllerMenuServices().ShowStatistics();
    }
    PlayBackSound();
}

void HangarController::OnVehicleShopEnter(const std::string&) { OpenPage("VehicleShopWindow", VoiceEventKey::VehicleShopEnter); }

void HangarController::OnArmoryEnter(const std::string&) { OpenPage("Armory", VoiceEventKey::ModuleShopEnter); }

void HangarController::OnPatternShopClick(const std::string&) { OpenPage("PatternShop", VoiceEventKey::PatternShopEnter); }

void HangarController::OnDecalsShopClick(const std::string&) { OpenPage("DecalShop", VoiceEventKey::DecalShopEnter); }

// Unlike the shop buttons this one requests no voice, and it passes the tab to open as a page
// parameter.
void HangarController::OnSettingsClick(const std::string&) {
    GUIPager::SetActivePage("Settings", true, -1, ParamDict().Add("Tab", SettingsPage::Tab::Main));
}

void HangarController::ProfileLoadedFromServer(EventId, EventInfo*) { ShowUserInfo(); }

void HangarController::OnLanguageChange(EventId, EventInfo*) {
    ui::TextMesh* label = lblUserLevel.Get();
    if (label == nullptr) return;
    // The two font families have separate scales set in the scene. Only width and height are
    // scaled; depth stays at 1.
    const float scale = Localizer::IsAsianFont(Localizer::Language()) ? lblUserLevelChineseFontScale : lblUserLevelEuropianFontScale;
    label->transform()->SetLocalScale({scale, scale, 1.0f});
}

void HangarController::OnVehicleSelected(EventId, EventInfo* info) {
    // The cast yields null for a missing payload as well as for one of another type, and the
    // wrapper then keeps its state.
    const auto* selected = dynamic_cast<const EventInfo_I*>(info);
    engine::GameObject* wrapper = doubleExpWrapper.Get();
    if (selected == nullptr || wrapper == nullptr) return;
    const auto& ids = ProfileInfo::doubleExpVehicles;
    wrapper->SetActive(std::find(ids.begin(), ids.end(), selected->int1) != ids.end());
}

void HangarController::OnMarkerEvent(EventId, EventInfo*) { UpdateBtnArmoryDeliverArrow(); }

void HangarController::OnPageChanged(EventId, EventInfo*) {
    // Stickers are refreshed on each return to the main menu, so a sale that began or ended while
    // another page was open shows up then.
    if (ActivePageIs(kHangarControllerMenuMainMenuPage)) UpdateMainMenuSaleStickers();
}
