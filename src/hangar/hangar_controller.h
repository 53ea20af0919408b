// `HangarController`: the controller of a hangar scene. It enters battles (the battle button, the
// map and fuel checks, the profile save and the start sound before the battle scene), tells the
// start-up whether the next hangar entry is a first one (`FirstEnter`), holds the hangar's interface
// cameras, refuels for the time away, binds the main menu's buttons by name with the click
// dispatcher, opens "MainMenu", reports its scene as open (a log line and `opened`), sends
// `AfterHangarInit` and then `OnReadyToStartWindowsQueue`. One per hangar scene, ending with it;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/di/context.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

class UserVehicle;
namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
}  // namespace ui

class HangarController : public engine::Behaviour {
public:
    // Told with the scene's name once the hangar is open.
    static inline engine::Event<const std::string&> opened;

    // The live controller, or null.
    static HangarController* Instance();
    // True once the hangar's start sequence has finished (from just before `AfterHangarInit`).
    bool IsInitialized() const { return m_initialized; }
    // True at start; false once a controller has ended (unless the server time was not obtained);
    // true again when the battle tutorial completes.
    static bool FirstEnter();
    static void SetFirstEnter(bool value);
    // The hangar's interface cameras: the sprite toolkit's camera set in the scene, else that of
    // the child "Hangar2D", and the engine camera on the same object; null without them.
    render::Camera* GuiCamera() const;
    ui::UICamera* SpriteGuiCamera() const;
    // Adds the fuel won back in `seconds` (one unit per `refuellingTime` seconds), clamped by the
    // profile's fuel setter.
    static void RefuelByTime(double seconds);

    // The main menu's battle button: a player below level 2 enters the first available map with
    // a new matchmaker, the others get the map selection page.
    void OnMainMenu_BtnToBattle_Click(const std::string& buttonName);
    // The main menu's settings button: the settings page on its main tab.
    void OnSettingsClick(const std::string& buttonName);
    // Checks the map and the fuel and starts `BattleEntering`, which requests the battle scene of
    // that map with `extraBindings` for its context; 1000 (`random_map`) becomes one of the
    // available maps. A second entry while one is under way is ignored.
    void EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings);
    // One of the available maps other than the random card, chosen uniformly; none without one.
    static std::optional<std::int32_t> RandomAvailableMapId();
    // The vehicle taken into battle: the tutorial's (for this title with every module at its top
    // level and the tutorial's camouflage) while the battle tutorial is pending, else the installed one.
    static std::shared_ptr<UserVehicle> GetVehicleForBattle();

    // Scene data: the start sound played when the interface sound plays none, and the interface's
    // sprite camera.
    audio::AudioClipPtr toBattleSound;
    engine::Ref<ui::UICamera> spriteGuiCamera;

    bool isBattleEntering = false;
    bool isVehicleStillNotLoad = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The main menu's battle button, by its object name.
    static constexpr const char* kBattleButtonName = "btnToBattle";
    static constexpr const char* kSettingsButtonName = "btnSettings";

private:
    engine::Routine BattleEntering(std::int32_t mapId, di::ExtraBindings extraBindings);

    bool m_initialized = false;
    engine::Ref<render::Camera> m_guiCamera;
};
