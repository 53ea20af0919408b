/*
 * Places an icon on the map picture for each registered vehicle and keeps it in step with battle
 * events. Minimap finds the corners, derives the picture's scale and publishes both as statics,
 * which the icons read in their own Update without a link back to the map. Events reach ShowIcon
 * and HideIcon, which create, reuse, hide or destroy the entries of `items`. The map picture
 * arrives later through a coroutine, and the icons do not depend on it.
 */
#include "src/hud/indicators/minimap.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_from_texture.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button_group.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/texture_bundles.h"
#include "src/hud/indicators/map_corners.h"
#include "src/hud/indicators/registered_vehicle.h"
#include "src/hud/indicators/template_field.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

// Minimap::Awake looks for this component and its `chatMessageWrapper` in the icon template by
// their names as text, so a rename has to reach that call too.
KR_COMPONENT(MinimapTankIcon, KR_FIELD(image), KR_FIELD(radar), KR_FIELD(enemyColor), KR_FIELD(friendColor),
             KR_FIELD(meColor), KR_FIELD(myIconOrder), KR_FIELD(otherPlayerIconOrder), KR_FIELD(chatMessageWrapper),
             KR_FIELD(chatMessageCustomWrappers));
KR_COMPONENT(Minimap, KR_FIELD(itemsParent), KR_FIELD(itemPrefab), KR_FIELD(sprMap), KR_FIELD(ourTeamCount),
             KR_FIELD(enemyTeamCount), KR_FIELD(battleCountGO), KR_FIELD(wrapper));
KR_COMPONENT(MinimapCornerHighlight, KR_FIELD(drawRaysOnSelected), KR_FIELD(selectedColor), KR_FIELD(normalColor),
             KR_FIELD(xRayColor), KR_FIELD(yRayColor), KR_FIELD(zRayColor), KR_FIELD(revertRays), KR_FIELD(size),
             KR_FIELD(drawSphereNotCube));

namespace {

constexpr std::string_view kBundle = "minimap";

std::int32_t IdOf(EventInfo* info) {
    const auto* player = dynamic_cast<const EventInfo_I*>(info);
    // A payload of another type yields id 0, which the callers then look up like any other id.
    return player != nullptr ? player->int1 : 0;
}

// The turn about the screen axis of a direction in the map corner's frame, in degrees.
float MapAngle(const engine::Transform& corner, engine::Vector3 worldForward) {
    // Working in the corner's frame keeps the angle right on a map that is rotated in the world.
    // The corner's x axis gives 0 degrees and its z axis 90; the factor converts radians to
    // degrees.
    const engine::Vector3 f = corner.InverseTransformDirection(worldForward);
    return std::atan2(f.z, f.x) * 57.29578f;
}

}  // namespace

VehicleController* MinimapTankIcon::Player() const { return player.Get(); }

void MinimapTankIcon::Setup(std::int32_t playerId) {
    // Icons are reused after a respawn, so a bubble left open when the icon was hidden is closed
    // first, even if no vehicle is found below.
    chatBubble.Hide(chatMessageWrapper.Get());
    player = RegisteredVehicle(playerId);
    VehicleController* vehicle = player.Get();
    if (vehicle == nullptr) return;
    const bool mine = vehicle->IsMain();
    if (radar) radar->SetActive(mine);
    if (image) image->SetSortingOrder(mine ? myIconOrder : otherPlayerIconOrder);
    if (vehicle->data != nullptr) gameObject()->SetName(vehicle->data->playerName);
    // The own vehicle is ruled out first, so exactly one of own, friend and enemy applies to the
    // choices below.
    const bool isFriend = !mine && vehicle->IsMainsFriend();
    if (chatMessageCustomWrappers) chatMessageCustomWrappers->SetSelectedIndex(mine ? 0 : isFriend ? 1 : 2);
    if (!image) return;
    // These three titles tint one shared sprite; the others swap the sprite by name and leave its
    // colour alone.
    if (GameData::IsGame(Game::Yorvath) || GameData::IsGame(Game::Corvell) || GameData::IsGame(Game::Vyndral)) {
        image->SetColor(mine ? meColor : isFriend ? friendColor : enemyColor);
    } else {
        image->SetSprite(mine ? "minimap_me" : isFriend ? "minimap_friend" : "minimap_enemy");
    }
}

void MinimapTankIcon::SetupChatMessage(const std::optional<BattleChatPanelItemData>& data) {
    if (data.has_value() && player) chatBubble.Show(chatMessageWrapper.Get(), *data);
}

void MinimapTankIcon::Update() {
    VehicleController* vehicle = player.Get();
    engine::Transform* cornerTR = Minimap::RealMapCornerTR();
    engine::Transform* cornerBL = Minimap::RealMapCornerBL();
    // The top-right corner is the origin for placing, so without it, the own vehicle or the bound
    // vehicle the icon stays where it was.
    if (BattleState::MyVehicle() == nullptr || vehicle == nullptr || cornerTR == nullptr) return;
    const engine::Vector3 corner = cornerTR->position();
    const engine::Vector3 at = vehicle->transform()->position();
    // World x maps to the picture's x and world z to its y, both 0 at the top-right corner and
    // negative away from it. With the corner at x 500, a vehicle at 300 and a scale of 0.25, the
    // icon goes to -200 * 0.25 = -50.
    pxCoordsX = -std::abs(corner.x - at.x) * Minimap::ScaleKoefX();
    pxCoordsY = -std::abs(corner.z - at.z) * Minimap::ScaleKoefY();
    if (image) {
        engine::Transform* icon = image->transform();
        // Only x and y come from the vehicle; the icon keeps its own z, and the radar takes that
        // same z.
        icon->SetLocalPosition({pxCoordsX, pxCoordsY, icon->localPosition().z});
        if (radar) radar->transform()->SetLocalPosition({pxCoordsX, pxCoordsY, icon->localPosition().z});
    }
    // This has to come before the return below, or bubbles on other players' icons would not
    // expire.
    chatBubble.HideWhenExpired(chatMessageWrapper.Get());
    if (!vehicle->IsMain() || cornerBL == nullptr) return;
    engine::Transform* body = vehicle->Body();
    // A vehicle without a separate body uses its root's direction.
    const engine::Vector3 hull = (body != nullptr ? body : vehicle->transform())->forward();
    if (image) image->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, MapAngle(*cornerBL, hull)));
    // Without a turret the radar follows the hull.
    engine::Transform* turret = vehicle->Turret();
    const engine::Vector3 aim = turret != nullptr ? turret->forward() : hull;
    if (radar) {
        // The radar sits 45 degrees past the aim's angle: an aim along the corner's z axis gives
        // 90 + 45 = 135.
        radar->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, MapAngle(*cornerBL, aim) + 45.0f));
    }
    targetlocalForward = cornerBL->InverseTransformDirection(aim);
}

void Minimap::Awake() {
    s_instance = this;
    // The answer is stored, not asked again in OnDestroy, because the labels may be gone by then
    // and the unsubscribing must still match what was subscribed here.
    withTeamScore = ourTeamCount && enemyTeamCount;
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &Minimap::OnTankJoinedOrRespawned}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &Minimap::OnTankJoinedOrRespawned}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &Minimap::OnTankKilled}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &Minimap::OnTankGone}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::PlayerKickout, {this, &Minimap::OnTankGone}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Minimap::OnMainTankAppeared}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {this, &Minimap::OnStatTableChangeVisibility},
                          Dispatcher::NORMAL_PRIORITY);
    if (withTeamScore) {
        Dispatcher::Subscribe(EventId::TeamScoreChanged, {this, &Minimap::OnTeamScoreChanged}, Dispatcher::NORMAL_PRIORITY);
    }
    // Decided once from the template, before any icon exists; OnDestroy relies on the same flag.
    withChatBubble = itemPrefab != nullptr && TemplateSetsField(*itemPrefab, "MinimapTankIcon", "chatMessageWrapper");
    if (withChatBubble) {
        Dispatcher::Subscribe(EventId::BattleChatCommand, {this, &Minimap::OnBattleChatCommand}, Dispatcher::NORMAL_PRIORITY);
    }
}

void Minimap::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &Minimap::OnTankJoinedOrRespawned});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &Minimap::OnTankJoinedOrRespawned});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &Minimap::OnTankKilled});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &Minimap::OnTankGone});
    Dispatcher::Unsubscribe(EventId::PlayerKickout, {this, &Minimap::OnTankGone});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Minimap::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {this, &Minimap::OnStatTableChangeVisibility});
    if (withTeamScore) Dispatcher::Unsubscribe(EventId::TeamScoreChanged, {this, &Minimap::OnTeamScoreChanged});
    if (withChatBubble) Dispatcher::Unsubscribe(EventId::BattleChatCommand, {this, &Minimap::OnBattleChatCommand});
    // Another Minimap may have replaced this one in its own Awake, and its pointer must stay.
    if (s_instance == this) s_instance = nullptr;
}

// The returned task is not kept, so nothing here waits for the picture to load.
void Minimap::Start() { SetUp(); }

bool Minimap::FindCorners() {
    // The corners are static and outlive a single Minimap, so the search is repeated only when
    // either reference is empty, as after its scene object is destroyed.
    if (realMapCornerBL && realMapCornerTR) return true;
    const std::optional<MapCorners> corners = FindMapCorners();
    if (!corners.has_value()) {
        engine::Debug::LogError("Cant find corner objects for minimap. Disabling it...");
        gameObject()->SetActive(false);
        return false;
    }
    realMapCornerBL = corners->bottomLeft;
    realMapCornerTR = corners->topRight;
    return true;
}

engine::Task<> Minimap::SetUp() {
    // The scores are written before the corner search, which can end the setup early.
    TeamScoreChanged();
    const BattleController* battle = BattleController::Instance();
    if (battle != nullptr && battle->BattleMode() == GameData::GameMode::Deathmatch && battleCountGO) {
        battleCountGO->SetActive(false);
    }
    if (!FindCorners()) co_return;
    const engine::Vector3 extent = realMapCornerTR->localPosition();
    if (sprMap) {
        // Picture units per world unit: a picture 256 wide over an extent of 1024 gives 0.25.
        // FindMapCorners has already refused a zero extent, and the absolute value allows for a
        // negative one.
        scaleKoefX = std::abs(sprMap->dimensions.x / extent.x);
        scaleKoefY = std::abs(sprMap->dimensions.y / extent.z);
    }
    // The component can be destroyed while the load is pending. This reference lives in the
    // coroutine and must be tested before any member is touched after the wait; `name` is a local
    // copy for the same reason.
    const engine::Ref<Minimap> self(this);
    const std::string name = "minimap_" + engine::SceneManager::GetActiveScene().name();
    std::shared_ptr<engine::Texture2D> texture =
        co_await UpwardLink<TextureBundles>::Get().LoadGameTexture(std::string(kBundle), name);
    if (!self) co_return;
    if (texture == nullptr) {
        // The placeholders are numbered, so the bundle, passed second, is printed first.
        engine::Debug::LogError(fmt::format("Minimap.Start(): Loaded from bundle '{1}' minimap '{0}' is null!", name,
                                            HelpTools::GameBundle(kBundle)));
        co_return;
    }
    if (!sprMap) co_return;
    sprMap->gameObject()->SetActive(true);
    if (auto* fromTexture = sprMap->gameObject()->GetComponent<ui::SpriteFromTexture>()) {
        fromTexture->Create(name, texture->Size());
    }
}

// Requires a registered vehicle. Calling it again for the same player reuses the icon, so a join,
// a respawn and the pass over all vehicles may overlap without making duplicates.
void Minimap::ShowIcon(std::int32_t playerId) {
    if (RegisteredVehicle(playerId) == nullptr) {
        const auto row = BattleState::GameStat.find(playerId);
        const std::string name = row != BattleState::GameStat.end() && row->second ? row->second->playerName : "";
        engine::Debug::LogError(fmt::format("CreateIcon. Player {0} was not found in BattleController.allVehicles!", name));
        return;
    }
    // Null also when the entry exists but its icon was destroyed; the new icon then replaces the
    // empty entry.
    MinimapTankIcon* icon = GetItem(playerId);
    if (icon != nullptr) {
        icon->gameObject()->SetActive(true);
    } else {
        if (itemPrefab == nullptr) return;
        engine::GameObject* made = engine::Instantiate(*itemPrefab, itemsParent ? itemsParent.Get() : transform());
        icon = made != nullptr ? made->GetComponent<MinimapTankIcon>() : nullptr;
        if (icon == nullptr) {
            // A template without the icon component would leave a stray object in the map, so the
            // fresh copy is removed.
            if (made != nullptr) engine::Object::Destroy(made);
            return;
        }
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        items[playerId] = icon;
    }
    // Runs for reused icons too, since the id may now belong to a different vehicle object.
    icon->Setup(playerId);
}

// A killed player's icon is only switched off and waits in `items` for the respawn; with `remove`
// the object is destroyed and the entry erased. A second call for a player already removed finds
// nothing and returns.
void Minimap::HideIcon(std::int32_t playerId, bool remove) {
    const auto found = items.find(playerId);
    if (found == items.end()) return;
    if (!remove) {
        if (found->second) found->second->gameObject()->SetActive(false);
        return;
    }
    if (found->second) engine::Object::Destroy(found->second->gameObject());
    items.erase(found);
}

MinimapTankIcon* Minimap::GetItem(std::int32_t playerId) const {
    const auto found = items.find(playerId);
    return found != items.end() ? found->second.Get() : nullptr;
}

void Minimap::TeamScoreChanged() {
    if (ourTeamCount) ourTeamCount->SetText(std::to_string(ScoreCounter::FriendTeamScore));
    if (enemyTeamCount) enemyTeamCount->SetText(std::to_string(ScoreCounter::EnemyTeamScore));
}

void Minimap::OnTankJoinedOrRespawned(EventId, EventInfo* info) {
    // Vehicles that join before the own one are skipped here and picked up by OnMainTankAppeared,
    // which goes through all registered vehicles.
    if (BattleState::MyVehicle() != nullptr) ShowIcon(IdOf(info));
}

void Minimap::OnTankKilled(EventId, EventInfo* info) {
    if (const std::optional<std::int32_t> victim = HudEventCheck::ReadKilled(info)) HideIcon(*victim, false);
}

void Minimap::OnTankGone(EventId, EventInfo* info) { HideIcon(IdOf(info), true); }

void Minimap::OnMainTankAppeared(EventId, EventInfo*) {
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) ShowIcon(playerId);
}

void Minimap::OnStatTableChangeVisibility(EventId, EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    // The flag is inverted: a table that becomes visible (true) switches the wrapper off.
    if (shown != nullptr && wrapper) wrapper->SetActive(!shown->bool1);
}

void Minimap::OnTeamScoreChanged(EventId, EventInfo*) { TeamScoreChanged(); }

void Minimap::OnBattleChatCommand(EventId, EventInfo* info) {
    // Recorded before the icon is looked up, so the last command is kept even when no bubble can
    // be shown.
    const std::optional<BattleChatPanelItemData> data = lastChatCommand.Record(info);
    if (!data.has_value()) return;
    MinimapTankIcon* icon = GetItem(data->netPlayerId);
    // A player whose icon is switched off, for instance after being killed, gets no bubble, and
    // the command is not shown later.
    if (icon == nullptr || !icon->gameObject()->activeInHierarchy()) return;
    icon->SetupChatMessage(data);
}
