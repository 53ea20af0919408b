// `HangarController`: the controller of a hangar scene. Without server data it sends the client to
// the loading scene and stays inert. Otherwise it runs the hangar's start-up (`RealStart`: shops
// filled, main-menu buttons bound, `AfterHangarInit`, the save of later entries, the first window
// or an advertisement between battles), keeps the one-second duties (fuel for the time passed,
// discount changes of the consumable kits, the daily bonus), answers the back key by the page on
// screen, keeps the main menu's labels, markers and sale stickers, and enters battles
// (hangar_controller_battle.cpp). It reports the open hangar with a log line and `opened`. One per
// hangar scene, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/di/context.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"
#include "src/gui/pages/message_box.h"

class ActivationScript;
class EventInfo;
class ProgressBar;
class SaleSticker;
class UserVehicle;
namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
class UIItem;
}  // namespace ui

class HangarController : public engine::Behaviour {
public:
    // Told with the scene's name when a hangar with the server's data starts.
    static inline engine::Event<const std::string&> opened;

    // The live controller, or null.
    static HangarController* Instance();
    // True once the start-up has announced `AfterHangarInit`.
    bool IsInitialized() const { return m_initialized; }
    // True at start; false once a controller has ended (unless the game clock was in error);
    // true again after `HangarReenter`.
    static bool FirstEnter();
    static void SetFirstEnter(bool value);
    // The battle tutorial completed: the next hangar entry is a first one again.
    static void HangarReenter() { SetFirstEnter(true); }
    // The hangar's interface cameras: the sprite toolkit's camera set in the scene, else that of
    // the child "Hangar2D", and the engine camera on the same object; null without them.
    render::Camera* GuiCamera() const;
    ui::UICamera* SpriteGuiCamera() const;

    // Adds one fuel unit per `refuellingTime` seconds of `seconds`, clamped by the profile's fuel
    // setter. A negative or non-finite time, or a refuelling time of 0 or less, adds nothing.
    static void RefuelByTime(double seconds);
    // Level, nickname, vehicle name, level bar and experience from the profile.
    void ShowUserInfo();
    // The module-shop button's marker: shown while a module of the installed vehicle can be
    // bought or is being delivered, in its second look while one is delivered.
    void UpdateBtnArmoryDeliverArrow();
    // The three shop buttons' stickers: shown while their shop has a sale, with its largest discount.
    void UpdateMainMenuSaleStickers();
    // `DiscountStateChanged` for each consumable kit whose discount started or ended.
    static void CheckForDiscountsStates();
    // The daily bonus once the day has changed or a bonus is available.
    void CheckForNewDay();

    // The back key, the button "btnBack" and the battle interface's page: by the active page, back
    // in the history, the quit question or nothing.
    void OnBackClick(const std::string& buttonName);
    // The answer of the quit question: Yes quits after the advertisement; otherwise back.
    static void QuitGame(MessageBox::Answer answer);
    // Plays `clip` through the audio dispatcher; nothing without a clip.
    static void PlaySound(const audio::AudioClipPtr& clip);
    // The statistics button.
    void ShowCommonStat(ui::UIItem* item);

    // The main menu's buttons.
    void OnVehicleShopEnter(const std::string& buttonName);
    void OnArmoryEnter(const std::string& buttonName);
    void OnSettingsClick(const std::string& buttonName);
    void OnPatternShopClick(const std::string& buttonName);
    void OnDecalsShopClick(const std::string& buttonName);
    // The battle button: a player below level 2 enters the first available map with a new
    // matchmaker, the others get the map selection page.
    void OnMainMenu_BtnToBattle_Click(const std::string& buttonName);
    // Refreshes the friends, checks the map and the fuel and starts `BattleEntering`, which
    // requests the battle scene of that map with `extraBindings` for its context after the start
    // sound and the advertisement; 1000 (`random_map`) becomes one of the available maps. A second
    // entry while one is under way only refreshes the friends.
    void EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings);
    // One of the available maps other than the random card, chosen uniformly; none without one.
    static std::optional<std::int32_t> RandomAvailableMapId();
    // The vehicle taken into battle: the tutorial's (for this title with every module at its top
    // level and the tutorial's camouflage) while the battle tutorial is pending, else the installed one.
    static std::shared_ptr<UserVehicle> GetVehicleForBattle();

    // Scene data. The main menu's labels, bar, markers and stickers left unset in the scene are
    // taken from the main menu's template by their field names when the controller starts.
    engine::Ref<ui::TextMesh> lblUserLevel;
    engine::Ref<ui::TextMesh> lblUserName;
    engine::Ref<ui::TextMesh> lblVehicleName;
    float lblUserLevelEuropianFontScale = 1.0f;
    float lblUserLevelChineseFontScale = 1.0f;
    engine::Ref<ProgressBar> userLevelBar;
    engine::Ref<ui::TextMesh> experienceLabel;  // optional
    engine::Ref<engine::GameObject> armoryUpgradeStatusSprite;
    engine::Ref<ActivationScript> armoryUpgradeStatusChanger;
    engine::Ref<engine::GameObject> hasDoubleExpTanksIndicator;
    engine::Ref<engine::GameObject> doubleExpWrapper;
    audio::AudioClipPtr backSound;
    audio::AudioClipPtr tankSelectSound;
    audio::AudioClipPtr patternSelectSound;
    audio::AudioClipPtr decalSelectSound;
    audio::AudioClipPtr buyingSound;
    audio::AudioClipPtr moduleInstallSound;
    audio::AudioClipPtr toBattleSound;
    audio::AudioClipPtr tankInstallSound;
    engine::Color quitGameQuestionTextColor = engine::Color::white();
    engine::Color quitGameQuestionGameColor = engine::Color::white();
    engine::Ref<SaleSticker> btnVehicleShopSaleSticker;
    engine::Ref<SaleSticker> btnPatternShopSaleSticker;
    engine::Ref<SaleSticker> btnDecalShopSaleSticker;
    bool forceShadowPlaneShow = false;
    engine::Ref<ui::UICamera> spriteGuiCamera;

    // Set and cleared by the shops and the battle entry.
    bool isWaitingForSaving = false;
    bool isVehicleStillNotLoad = false;
    bool isBattleEntering = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The main menu's buttons, by their object names, in the order they are bound.
    static constexpr const char* kVehicleShopButtonName = "btnShopWindow";
    static constexpr const char* kArmoryButtonName = "btnArmory";
    static constexpr const char* kBackButtonName = "btnBack";
    static constexpr const char* kSettingsButtonName = "btnSettings";
    static constexpr const char* kBattleButtonName = "btnToBattle";
    static constexpr const char* kPatternButtonName = "btnPattern";
    static constexpr const char* kDecalButtonName = "btnDecal";

private:
    engine::Routine RealStart();
    // The vehicle, camouflage and decal shops of the scene, in this order.
    static void FillShops();
    void OpeningStep();
    engine::Routine BattleEntering(std::int32_t mapId, di::ExtraBindings extraBindings);
    void TakeMainMenuParts();
    void BindMainMenuButtons(bool bind);
    void Subscribe(bool subscribe);
    void ReportOpened();
    void PlayBackSound();

    void HangarTimerTick(EventId id, EventInfo* info);
    void ProfileLoadedFromServer(EventId id, EventInfo* info);
    void OnLanguageChange(EventId id, EventInfo* info);
    void OnVehicleSelected(EventId id, EventInfo* info);
    void OnMarkerEvent(EventId id, EventInfo* info);
    void OnPageChanged(EventId id, EventInfo* info);

    bool m_initialized = false;
    // Created with server data: subscribed, started and answerable.
    bool m_live = false;
    bool m_tickSubscribed = false;
    // The start-up waits its last half second before hiding the splash.
    bool m_waitingBeforeSplash = false;
    float m_lastTick = 0.0f;
    engine::Ref<render::Camera> m_guiCamera;
};
