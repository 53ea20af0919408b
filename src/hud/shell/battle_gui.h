// `BattleGUI`: the root of the battle interface. It finds its parts by fixed paths under itself
// (the interface camera, the title's gun-sight module, the sticks, the zoom button, the status
// line), keeps the fire buttons by shell type, moves the gun sight for the aiming code and answers
// what the vehicles ask of the interface. One per battle scene, reached through `Instance`; the
// static calls do nothing without it. Handles `MainTankAppeared`, `OnExitToHangar`,
// `OnStatTableChangeVisibility`, `SettingsSubmited`, `BeforeReconnecting` and `BattleEnd` (priority
// 3, from creation to destruction) and sends `BattleGUIIntialized`. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/battle_state/shell_type.h"
#include "src/core/event_id.h"
#include "src/gui/widgets/sprite_group.h"

namespace render {
class Camera;
}
namespace ui {
class BaseSprite;
class TextMesh;
class UICamera;
class UIItem;
}  // namespace ui
class EventInfo;
class FireButtonBase;
class IGunSight;
class JoystickManager;
class ThrottleLevel;

class BattleGUI : public engine::Behaviour {
public:
    struct SceneObjectParams {
        engine::Ref<engine::GameObject> gameObject;
        engine::Vector3 position;
        // A gone object is skipped.
        void SetLocalPosition() const;
    };
    struct DummyClass {
        std::string description;
        std::vector<SceneObjectParams> list;
    };

    // Every title but `Dunmire` and `Gorvint`: those have no gun-sight module.
    static constexpr std::int32_t kTitlesWithSightModule = 1052991;
    // `Gorvint`, `Corvell`, `Quibbit`, `Polvane`: the plain sight scales with distance.
    static constexpr std::int32_t kTitlesScalingPlainSight = 16781584;
    // `Vyndral`, `Corvell`, `Yorvath`, `Gorvint`.
    static constexpr std::int32_t kFlyingTitles = 17829896;
    // Where the touch controls go on a device without touch.
    static constexpr float kAwayDistance = 10000.0f;

    std::vector<engine::Ref<engine::GameObject>> objectsToHideWhenStatTableAppears;
    std::vector<engine::Ref<engine::GameObject>> objectsToHideOnExitToHangar;
    std::vector<engine::Ref<FireButtonBase>> fireButtons;
    std::vector<DummyClass> differentControlModesJoyCoords;
    float minGunsightScale = 0.0f;
    float maxGunsightScale = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivateOnAwake;
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnAwake;
    engine::Ref<JoystickManager> joystickManager;
    engine::Ref<ui::UIItem> zoomButton;
    engine::Ref<ui::BaseSprite> staticGunsight;
    engine::Ref<ui::TextMesh> lblStatusBar;

    // The live one, or null.
    static BattleGUI* Instance();
    // From `MainTankAppeared` on, while that interface lives; cleared by the next one's creation too.
    static bool IsInitialized() { return s_isInitialized; }
    static bool IsTargetPlatformForShowingJoysticks();
    // The stat table or the battle settings window covers the battle.
    static bool IsWindowOnScreen();
    // None or empty hides the line; a text stays hidden while the stat table is shown.
    static void SetStatusText(std::optional<std::string_view> text);
    static void HideGunSight();
    static void ShowGunSightForWorld(engine::Vector3 position, float distance);
    static void MoveIndicatorRotationTurret(float deltaAngle);

    // Built on first use from `fireButtons`; a later button of a shell type replaces an earlier one.
    const std::map<ShellType, engine::Ref<FireButtonBase>>& FireButtons();
    // The title's module, or null (also once its component is gone).
    IGunSight* iGunSight() const;
    render::Camera* GuiCamera() const;
    ui::UICamera* SpriteGuiCamera() const;
    ThrottleLevel* GetThrottleLevel() const;
    ui::BaseSprite* StaticGunsight() const;
    const std::vector<engine::Ref<engine::GameObject>>& AllJoysticksGroup() const { return allJoysticksGroup; }
    const SpriteGroup* GunSight2D() const { return gunSight2D ? &*gunSight2D : nullptr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindReferences();
    void SwitchControls();
    void CheckIfHideJoysticksNeed();
    void ShowPlainGunSight(engine::Vector3 position, float distance);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnExitToHangar(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void OnSettingsSubmited(EventId id, EventInfo* info);
    void OnHideGunSight(EventId id, EventInfo* info);
    template <class F>
    void ForEachHandler(F&& f);

    inline static bool s_isInitialized = false;

    engine::Ref<engine::Behaviour> gunSightModule;
    IGunSight* gunSight = nullptr;
    engine::Ref<render::Camera> guiCamera;
    engine::Ref<ui::UICamera> spriteGuiCamera;
    engine::Ref<ThrottleLevel> throttleLevel;
    std::optional<SpriteGroup> gunSight2D;
    std::vector<engine::Ref<engine::GameObject>> allJoysticksGroup;
    std::optional<std::map<ShellType, engine::Ref<FireButtonBase>>> fireButtonsDict;
};
