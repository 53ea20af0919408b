/*
 * Owns the battle screen's shared references and routes gun sight and status text calls from
 * static functions to the one live interface. Awake publishes the instance, looks up the children
 * by path and subscribes to the events; Start then hides the battle objects until the main tank
 * appears, which also marks the interface as initialised. Sight calls go to the sight module when
 * there is one and otherwise to the plain 2D sight. Controls for touch devices are collected in
 * one group, so they can be moved out of view together elsewhere.
 */
#include "src/hud/shell/battle_gui.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/hud/table/stat_table.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_controller.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/gun_sight_placement.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/shell/module_gun_sight_dq.h"
#include "src/hud/table/battle_settings.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/battle_camera_state.h"

KR_RECORD(BattleGUI::SceneObjectParams, KR_FIELD(gameObject), KR_FIELD(position));
KR_RECORD(BattleGUI::DummyClass, KR_FIELD(description), KR_FIELD(list));
KR_COMPONENT(BattleGUI, KR_FIELD(objectsToHideWhenStatTableAppears), KR_FIELD(objectsToHideOnExitToHangar),
             KR_FIELD(fireButtons), KR_FIELD(differentControlModesJoyCoords), KR_FIELD(minGunsightScale),
             KR_FIELD(maxGunsightScale), KR_FIELD(objectsToActivateOnAwake), KR_FIELD(objectsToDeactivateOnAwake),
             KR_FIELD(joystickManager), KR_FIELD(zoomButton), KR_FIELD(staticGunsight), KR_FIELD(lblStatusBar));

namespace {

// Set by Awake and cleared by OnDestroy. The static functions that need it return early while it
// is null, so they may be called before the interface exists or after it has gone.
BattleGUI* g_battleGUI = nullptr;

void BattleGuiSetActivity(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

// The title constants of this class are integers while IsGame takes the enum, hence the cast.
bool IsTitle(std::int32_t mask) { return GameTitles::IsGame(static_cast<Game>(mask)); }

}  // namespace

void BattleGUI::SceneObjectParams::SetLocalPosition() const {
    if (gameObject) gameObject->transform()->SetLocalPosition(position);
}

BattleGUI* BattleGUI::Instance() { return g_battleGUI; }

bool BattleGUI::IsTargetPlatformForShowingJoysticks() { return engine::Input::touchSupported(); }

bool BattleGUI::IsWindowOnScreen() {
    return StatTable::OnScreen() || BattleSettings::OnScreen();
}

// Missing and empty text are treated alike: the label is emptied and hidden. Other text is set
// even while the stat table is open, but the label stays hidden then and
// OnStatTableChangeVisibility shows it later.
void BattleGUI::SetStatusText(std::optional<std::string_view> text) {
    if (g_battleGUI == nullptr || !g_battleGUI->lblStatusBar) return;
    ui::TextMesh& label = *g_battleGUI->lblStatusBar;
    const bool empty = !text || text->empty();
    label.SetText(empty ? std::string_view{} : *text);
    label.gameObject()->SetActive(!empty && !StatTable::OnScreen());
}

void BattleGUI::HideGunSight() {
    if (g_battleGUI == nullptr) return;
    if (IGunSight* sight = g_battleGUI->iGunSight()) {
        sight->HideStaticGunSight();
        sight->HideTargetGunSight();
    } else if (g_battleGUI->gunSight2D && g_battleGUI->gunSight2D->GO() != nullptr) {
        // The plain sight is moved far down rather than switched off. The next ShowPlainGunSight
        // just positions it again and has nothing to reactivate.
        g_battleGUI->gunSight2D->GO()->transform()->SetLocalPosition(engine::Vector3::down() * kAwayDistance);
    }
}

// `position` is a point in the battle world, not on the screen. The plain sight converts it
// between the cameras itself, while a module receives it unchanged.
void BattleGUI::ShowGunSightForWorld(engine::Vector3 position, float distance) {
    if (g_battleGUI == nullptr) return;
    if (IGunSight* sight = g_battleGUI->iGunSight()) {
        sight->ShowTargetGunSight(position, distance);
    } else {
        g_battleGUI->ShowPlainGunSight(position, distance);
    }
}

void BattleGUI::MoveIndicatorRotationTurret(float deltaAngle) {
    if (g_battleGUI == nullptr || !GameTitles::IsGame(Game::Dolquay)) return;
    // A null from iGunSight() stays null through the cast, so a missing module and one of another
    // kind both end here without effect.
    if (auto* naval = dynamic_cast<Module_GunSightDQ*>(g_battleGUI->iGunSight())) naval->MoveIndicatorRotationTurret(deltaAngle);
}

const std::map<ShellType, engine::Ref<FireButtonBase>>& BattleGUI::FireButtons() {
    // Built on the first call, which FindReferences makes during Awake, and kept from then on:
    // later changes to `fireButtons` are not picked up. When two buttons share a shell type, the
    // later one in the list wins.
    if (!fireButtonsDict) {
        fireButtonsDict.emplace();
        for (const engine::Ref<FireButtonBase>& button : fireButtons) {
            if (button) (*fireButtonsDict)[button->shellType] = button;
        }
    }
    return *fireButtonsDict;
}

// `gunSight` is handed out only while `gunSightModule`, the reference to the same object as a
// component, tests true. Callers must take null to mean that the plain sight is to be used.
IGunSight* BattleGUI::iGunSight() const { return gunSightModule ? gunSight : nullptr; }

render::Camera* BattleGUI::GuiCamera() const { return guiCamera.Get(); }

ui::UICamera* BattleGUI::SpriteGuiCamera() const { return spriteGuiCamera.Get(); }

ThrottleLevel* BattleGUI::GetThrottleLevel() const { return throttleLevel.Get(); }

ui::BaseSprite* BattleGUI::StaticGunsight() const { return staticGunsight.Get(); }

void BattleGUI::Awake() {
    // Reset here and set again in OnMainTankAppeared, so a value left from an earlier battle does
    // not pass for this one.
    s_isInitialized = false;
    g_battleGUI = this;
    BattleGuiSetActivity(objectsToActivateOnAwake, true);
    BattleGuiSetActivity(objectsToDeactivateOnAwake, false);
    // Comes before the subscriptions, so the handlers find the references already looked up.
    FindReferences();
    ForEachHandler([](EventId id, Dispatcher::EventSubscribeHandler handler) {
        Dispatcher::Subscribe(id, handler, Dispatcher::NORMAL_PRIORITY);
    });
}

void BattleGUI::FindReferences() {
    engine::Transform* root = transform();
    if (engine::Transform* camera = root->Find("SpriteCamera")) {
        spriteGuiCamera = camera->gameObject()->GetComponent<ui::UICamera>();
        guiCamera = camera->gameObject()->GetComponent<render::Camera>();
    }
    // The sight module is optional where the plain sights aim: missing there, it is no error.
    if (!gunSightModule && (IsTitle(kTitlesWithSightModule) || root->Find("SpriteCamera/GunSight") != nullptr)) {
        auto* sight = GUIController::CheckReferentObject<IGunSight>(root, "SpriteCamera/GunSight", nullptr);
        // The same object is kept twice: as the interface that is called, and as a Behaviour whose
        // reference iGunSight() tests. An object that is no Behaviour leaves the second null and
        // counts as no module.
        gunSight = sight;
        gunSightModule = dynamic_cast<engine::Behaviour*>(sight);
    }
    joystickManager = GUIController::CheckReferentObject(root, "SpriteCamera/Anchor (LowerLeft)/Controls",
                                                         joystickManager.Get());
    zoomButton = GUIController::CheckReferentObject(root, "SpriteCamera/Anchor (LowerLeft)/Controls/Zoom/sprZoom",
                                                    zoomButton.Get());
    // Titles in the mask aim through the sight module; the others also get the 2D sprites and the
    // static sight. If such a title has a module as well, iGunSight() returns it and the module
    // takes precedence.
    const bool plainSight = !IsTitle(kTitlesWithSightModule);
    if (plainSight) {
        if (engine::Transform* sprites = root->Find("SpriteCamera/Anchor (MiddleCenter)/GunSight2D")) {
            gunSight2D.emplace(sprites);
        }
    }
    lblStatusBar = GUIController::CheckReferentObject(root, "SpriteCamera/Anchor (LowerCenter)/lblStatusBar",
                                                      lblStatusBar.Get());
    if (plainSight) {
        staticGunsight = GUIController::CheckReferentObject(root, "SpriteCamera/Anchor (LowerLeft)/StaticGunsight2D",
                                                            staticGunsight.Get(), false);
    }
    if (IsTitle(kFlyingTitles)) {
        throttleLevel = GUIController::CheckReferentObject(root, "SpriteCamera/Anchor (LowerLeft)/Controls/Throttle",
                                                           throttleLevel.Get());
    }
    // Emptied first so that a repeated lookup does not list a control twice, which would make
    // CheckIfHideJoysticksNeed shift it twice.
    allJoysticksGroup.clear();
    if (zoomButton) allJoysticksGroup.emplace_back(zoomButton->gameObject());
    if (joystickManager) {
        for (const engine::Ref<engine::GameObject>& stick : joystickManager->joysticks) allJoysticksGroup.push_back(stick);
    }
    // Goes through the map and not the raw list, so there is one button for each shell type and
    // null entries are already left out.
    for (const auto& [type, button] : FireButtons()) {
        if (button) allJoysticksGroup.emplace_back(button->gameObject());
    }
}

void BattleGUI::Start() {
    HideGunSight();
    SetStatusText(Localizer::GetText("ConnectionTry"));
    BattleGuiSetActivity(objectsToHideWhenStatTableAppears, false);
    BattleGuiSetActivity(objectsToHideOnExitToHangar, false);
    // Runs before the joysticks are moved away, because it writes absolute local positions, and
    // the shift is then added on top of them.
    SwitchControls();
    CheckIfHideJoysticksNeed();
    KrovalSplashScreen::SetActive(false, false);
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
}

void BattleGUI::OnDestroy() {
    // Walks the same table as Awake, so each subscription made there is undone here.
    ForEachHandler([](EventId id, const Dispatcher::EventSubscribeHandler& handler) {
        Dispatcher::Unsubscribe(id, handler);
    });
    // An interface that is gone is initialised no more: a lesson of the next battle scene that
    // wakes before that scene's interface waits for it.
    if (g_battleGUI == this) {
        // The test above leaves the pointer alone when another interface has already replaced this
        // one in its own Awake.
        g_battleGUI = nullptr;
        s_isInitialized = false;
    }
}

// The single list of events and handlers for both subscribing and unsubscribing; a new event is
// added here once. The braced pairs need a callable whose parameter type is spelled out, since an
// `auto` parameter could not be deduced from them.
template <class F>
void BattleGUI::ForEachHandler(F&& f) {
    f(EventId::MainTankAppeared, {this, &BattleGUI::OnMainTankAppeared});
    f(EventId::OnExitToHangar, {this, &BattleGUI::OnExitToHangar});
    f(EventId::OnStatTableChangeVisibility, {this, &BattleGUI::OnStatTableChangeVisibility});
    f(EventId::SettingsSubmited, {this, &BattleGUI::OnSettingsSubmited});
    f(EventId::BeforeReconnecting, {this, &BattleGUI::OnHideGunSight});
    f(EventId::BattleEnd, {this, &BattleGUI::OnHideGunSight});
}

void BattleGUI::SwitchControls() {
    if (!GameTitles::IsGame(Game::Gorvint)) return;
    const bool slider = ProfileInfo::isSliderControl;
    // Index 1 is the joystick that the slider replaces, so at least two must exist. One of the two
    // is shown at a time, depending on the player's setting.
    if (joystickManager && joystickManager->joysticks.size() > 1 && joystickManager->joysticks[1]) {
        joystickManager->joysticks[1]->SetActive(!slider);
    }
    if (throttleLevel) throttleLevel->gameObject()->SetActive(slider);
    // The mode is also the index into the coordinate sets: 0 for the joystick, 1 for the slider. A
    // missing set leaves the controls where they are.
    const std::size_t mode = slider ? 1 : 0;
    if (mode < differentControlModesJoyCoords.size()) {
        for (const SceneObjectParams& params : differentControlModesJoyCoords[mode].list) params.SetLocalPosition();
    }
}

void BattleGUI::CheckIfHideJoysticksNeed() {
    if (IsTargetPlatformForShowingJoysticks()) return;
    const engine::Vector3 away{kAwayDistance, kAwayDistance, kAwayDistance};
    for (const engine::Ref<engine::GameObject>& object : allJoysticksGroup) {
        // Shifts the objects by an offset and leaves their active state as it is. The shift is
        // relative, so a second call would add the distance again.
        if (object) object->transform()->SetPosition(object->transform()->position() + away);
    }
}

void BattleGUI::ShowPlainGunSight(engine::Vector3 position, float distance) {
    if (!gunSight2D || gunSight2D->GO() == nullptr) return;
    if (IsTitle(kTitlesScalingPlainSight)) {
        // While zoomed the sprites keep scale 1; otherwise the distance to the target chooses a
        // scale using the two configured limits.
        const float s = UpwardLink<BattleCameraState>::Get().IsZoomed()
                            ? 1.0f
                            : GunSightPlacement::DistanceScale(distance, minGunsightScale, maxGunsightScale);
        gunSight2D->SetSpriteScale({s, s, s});
    }
    const render::Camera* main = render::Camera::main();
    engine::Vector3 p = position;
    if (main != nullptr && guiCamera) {
        // The main camera turns the world point into a viewport point, and the GUI camera turns
        // that into a point of its own world at depth 1. A target in the middle of the battle view
        // thus lands in the middle of the GUI view. Without both cameras the world position is
        // used as it is.
        const engine::Vector3 viewport = main->WorldToViewportPoint(position);
        p = guiCamera->ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    }
    engine::Transform* sight = gunSight2D->GO()->transform();
    // Starts from where the sight is now, so the result depends on the previous call as well as on
    // the target.
    sight->SetPosition(GunSightPlacement::Smoothed(sight->position(), p));
}

void BattleGUI::OnMainTankAppeared(EventId, EventInfo*) {
    BattleGuiSetActivity(objectsToHideWhenStatTableAppears, true);
    BattleGuiSetActivity(objectsToHideOnExitToHangar, true);
    // Set before the event is sent, so a handler that checks the state finds the interface
    // initialised and its objects already switched on.
    s_isInitialized = true;
    EventInfo_SimpleEvent payload;
    Dispatcher::SendLocalEvent(EventId::BattleGUIIntialized, &payload);
}

void BattleGUI::OnExitToHangar(EventId, EventInfo*) {
    // Undoes what Start and OnMainTankAppeared set up: the battle objects go off, and the splash
    // screen and its waiting indicator come back on.
    BattleGuiSetActivity(objectsToHideOnExitToHangar, false);
    KrovalSplashScreen::SetActive(true, false);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
}

void BattleGUI::OnStatTableChangeVisibility(EventId, EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    if (shown == nullptr) return;
    BattleGuiSetActivity(objectsToHideWhenStatTableAppears, !shown->bool1);
    if (lblStatusBar) {
        // The text is copied into a local string because SetStatusText writes to the same label it
        // comes from. Passing it through again re-evaluates whether the label may be visible.
        const std::string text = lblStatusBar->text();
        SetStatusText(text);
    }
}

// The control mode may have changed in the settings, so joystick, slider and positions are set
// again from the profile.
void BattleGUI::OnSettingsSubmited(EventId, EventInfo*) { SwitchControls(); }

// Adapts the static function to the handler signature; both a reconnect and the end of the battle
// are routed here.
void BattleGUI::OnHideGunSight(EventId, EventInfo*) { HideGunSight(); }
