/*
 * Places a dot for each other vehicle and, for one title, scrolls a map under them. The
 * controller's `Awake` computes the shared radius and ratio that the dots read, so it has to run
 * before a dot's own `Awake`. Join and leave events create and destroy dots in `radarPoints`,
 * keyed by player id, and the remaining handlers find their dot there through `GetItem`. After
 * that each dot moves itself in its own `Update`, while the controller's `Update` handles only the
 * map.
 */
#include "src/hud/indicators/radar_controller.h"

#include "platform/engine/bounds.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/base_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/dt.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/material_bundles.h"
#include "src/hud/indicators/map_corners.h"
#include "src/hud/indicators/registered_vehicle.h"
#include "src/hud/indicators/template_field.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(RadarPoint, KR_FIELD(mainPoint), KR_FIELD(additionalSpritesToScale), KR_FIELD(chatMessageWrapper));
KR_COMPONENT(RadarController, KR_FIELD(sprRadarScreen), KR_FIELD(radarPointPrefab), KR_FIELD(maxVisibleDistance),
             KR_FIELD(minVisibleDistance), KR_FIELD(minHeightDelta), KR_FIELD(maxHeightDelta), KR_FIELD(sizeOffset),
             KR_FIELD(minimapObject), KR_FIELD(minimapDefaultTextureOffset));

namespace {

constexpr const char* kMinimapBundle = "minimap";
constexpr engine::Color kFriendColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};

bool IsAirTitle() {
    return GameData::IsGame(Game::Gorvint) || GameData::IsGame(Game::Yorvath) || GameData::IsGame(Game::Vyndral);
}

}  // namespace

void RadarPoint::Awake() {
    // The limit is pulled in by half of `extents.x`: a maximum of 100 and an extent of 8 give 100
    // - 4 = 96, stored as 9216. A negative result becomes 0, since squaring it would turn it into
    // a positive radius.
    const float rim = RadarController::MaxPointDistance() - (mainPoint ? mainPoint->GetBounds().extents.x / 2.0f : 0.0f);
    sqrMaxPointDistance = rim > 0.0f ? rim * rim : 0.0f;
    // Taken before the dot can be enlarged, so `SetIsMain` starts from the template's size and
    // repeated calls do not add up.
    if (mainPoint) regularScale = mainPoint->scale();
    onRim = IsAirTitle();
    chatBubble.Hide(chatMessageWrapper.Get());
    // Friend or enemy is judged against the main vehicle, so a dot made before that vehicle
    // appeared needs its colour set again.
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &RadarPoint::OnMainTankAppeared}, Dispatcher::NORMAL_PRIORITY);
}

void RadarPoint::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &RadarPoint::OnMainTankAppeared});
}

void RadarPoint::OnMainTankAppeared(EventId, EventInfo*) { Colorize(); }

VehicleController* RadarPoint::Target() const { return target.Get(); }

void RadarPoint::SetTarget(VehicleController* vehicle) {
    if (vehicle == nullptr) {
        engine::Debug::LogError("<color=\"red\">NULL as target disables Radar point</color>");
        gameObject()->SetActive(false);
        return;
    }
    target = vehicle;
    Colorize();
    // Placing the dot at once avoids leaving it on the centre, where it was created, until its
    // next `Update`.
    if (BattleState::MyVehicle() != nullptr) Redraw();
}

void RadarPoint::Colorize() {
    if (mainPoint && target) mainPoint->SetColor(target->IsMainsFriend() ? kFriendColor : kEnemyColor);
}

void RadarPoint::SetIsMain(bool value) {
    isMain = value;
    if (!mainPoint) return;
    // Only x and y grow: a regular scale of (2, 2, 1) becomes (3, 3, 1). The additional sprites
    // receive this same scale, not a multiple of their own.
    const engine::Vector3 scale =
        value ? engine::Vector3{regularScale.x * MAIN_ENEMY_SCALE_MULTIPLIER, regularScale.y * MAIN_ENEMY_SCALE_MULTIPLIER,
                                mainPoint->scale().z}
              : regularScale;
    mainPoint->SetScale(scale);
    HelpTools::SetScaleToAllSpritesInCollection(additionalSpritesToScale, scale);
}

// Needs a target; both callers test it first. The vehicle's x and z become the radar's x and y,
// and height is dropped. At a ratio of 0.2, a vehicle 20 to the right and 50 ahead lands at (4,
// 10).
engine::Vector3 RadarPoint::LocalPosition(VehicleController& own) const {
    const engine::Vector3 p = own.transform()->InverseTransformPoint(target->transform()->position());
    return engine::Vector3{p.x, p.z, 0.0f} * RadarController::DisplayRatio();
}

// Switches the sprite and not the object: a deactivated object would get no more updates, and the
// dot could not come back when its vehicle returns to range.
void RadarPoint::SetSpriteShown(bool shown) {
    if (mainPoint && mainPoint->enabled() != shown) mainPoint->SetEnabled(shown);
}

void RadarPoint::Redraw() {
    if (onRim) {
        RedrawForYVH();
        return;
    }
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !target) return;
    const engine::Vector3 position = LocalPosition(*own);
    transform()->SetLocalPosition(position);
    // A radar without range (ratio 0) puts every dot on the centre: none is drawn then.
    SetSpriteShown(RadarController::DisplayRatio() > 0.0f && position.sqrMagnitude() <= sqrMaxPointDistance);
}

void RadarPoint::RedrawForYVH() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !target) return;
    engine::Vector3 position = LocalPosition(*own);
    // Keeps the direction and shortens the length. With a rim of 96, the position (120, 160) has
    // length 200 and direction (0.6, 0.8), so the dot sits at (57.6, 76.8).
    if (position.sqrMagnitude() > sqrMaxPointDistance) position = position.normalized() * std::sqrt(sqrMaxPointDistance);
    transform()->SetLocalPosition(position);
    SetSpriteShown(RadarController::DisplayRatio() > 0.0f);
}

void RadarPoint::SetupChatMessage(const std::optional<BattleChatPanelItemData>& data) {
    if (data.has_value() && target) chatBubble.Show(chatMessageWrapper.Get(), *data);
}

void RadarPoint::Update() {
    if (!target || BattleState::MyVehicle() == nullptr) return;
    Redraw();
    chatBubble.HideWhenExpired(chatMessageWrapper.Get());
}

bool RadarController::IsWithMinimap() { return GameData::IsGame(Game::Dolquay); }

float RadarController::MaxVisibleDistance() { return instance ? instance->maxVisibleDistance : 0.0f; }
float RadarController::MinVisibleDistance() { return instance ? instance->minVisibleDistance : 0.0f; }
float RadarController::MinHeightDelta() { return instance ? instance->minHeightDelta : 0.0f; }
float RadarController::MaxHeightDelta() { return instance ? instance->maxHeightDelta : 0.0f; }

// Null without a radar, for an unknown id, and for an entry whose dot has been destroyed.
RadarPoint* RadarController::GetItem(std::int32_t playerId) {
    if (!instance) return nullptr;
    const auto found = instance->radarPoints.find(playerId);
    return found != instance->radarPoints.end() ? found->second.Get() : nullptr;
}

void RadarController::Awake() {
    // A second radar leaves `live` false, which makes its `Start`, `Update` and `OnDestroy` do
    // nothing, and the shared radius and ratio stay those of the first.
    if (instance && instance.Get() != this) {
        engine::Debug::LogError("There is more than one RadarController on the scene. Disabling.");
        gameObject()->SetActive(false);
        return;
    }
    instance = this;
    live = true;
    // A screen 220 wide with a `sizeOffset` of 10 gives a radius of 220 / 2 - 10 = 100; with a
    // visible distance of 500 the ratio is 0.2. The test for a positive range avoids dividing by
    // zero.
    s_maxPointDistance = sprRadarScreen ? sprRadarScreen->GetBounds().size().x / 2.0f - sizeOffset : 0.0f;
    s_displayRatio = maxVisibleDistance > 0.0f ? s_maxPointDistance / maxVisibleDistance : 0.0f;
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &RadarController::OnTankJoinedBattle},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &RadarController::OnTankLeftTheGame},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankAvailabilityChanged, {this, &RadarController::OnTankAvailabilityChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &RadarController::OnSecondaryWeaponUsed},
                          Dispatcher::NORMAL_PRIORITY);
    // The result is kept because `OnDestroy` must remove the chat handler only if it was added
    // here.
    withChatBubble = radarPointPrefab != nullptr && TemplateSetsField(*radarPointPrefab, "RadarPoint", "chatMessageWrapper");
    if (withChatBubble) {
        Dispatcher::Subscribe(EventId::BattleChatCommand, {this, &RadarController::OnBattleChatCommand},
                              Dispatcher::NORMAL_PRIORITY);
    }
}

void RadarController::Start() {
    if (!live || !IsWithMinimap() || (mapCornerBL && mapCornerTR)) return;
    SetUpMinimap();
}

engine::Task<> RadarController::SetUpMinimap() {
    const std::optional<MapCorners> corners = FindMapCorners();
    if (!corners.has_value()) {
        DT::LogError("[RadarController] Cant find corner objects for minimap. Disabling it...");
        if (minimapObject) minimapObject->SetActive(false);
        co_return;
    }
    // Stored before the load starts, so `UpdateMinimap` can already turn the map while the
    // material is on its way.
    mapCornerBL = corners->bottomLeft;
    mapCornerTR = corners->topRight;
    // The radar may be destroyed while the material loads. The reference is taken before the wait
    // and tested first afterwards, before members are touched.
    const engine::Ref<RadarController> self(this);
    render::MaterialPtr loaded = co_await UpwardLink<MaterialBundles>::Get().LoadGameMaterial(
        kMinimapBundle, "minimap_" + engine::SceneManager::GetActiveScene().name());
    if (!self || loaded == nullptr || !minimapObject) co_return;
    auto* renderer = minimapObject->GetComponent<render::MeshRenderer>();
    if (renderer == nullptr) co_return;
    renderer->SetSharedMaterial(std::move(loaded));
    // The renderer's own copy: the offset must not stay on the bundle's material.
    minimapMaterial = renderer->material();
}

void RadarController::Update() {
    if (live && IsWithMinimap()) UpdateMinimap();
}

void RadarController::UpdateMinimap() {
    const VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !mapCornerBL || !mapCornerTR) return;
    const engine::Vector3 p = mapCornerBL->InverseTransformPoint(own->transform()->position());
    const engine::Vector3 extent = mapCornerTR->localPosition();
    if (minimapMaterial) {
        // The vehicle's place as a fraction of the map, which needs a non-zero x and z extent. At
        // (250, 100) on a map of 1000 by 400 it is (0.25, 0.25); with the default offset of
        // (-0.25, -0.25) the texture offset becomes (0, 0).
        const engine::Vector2 place{p.x / extent.x, p.z / extent.z};
        minimapMaterial->SetMainTextureOffset(minimapDefaultTextureOffset + place);
    }
    if (!minimapObject) return;
    engine::Transform* map = minimapObject->transform();
    const engine::Vector3 angles = map->localEulerAngles();
    // Only the yaw follows the vehicle; the map object keeps its own tilt in x and z.
    map->SetLocalEulerAngles({angles.x, own->transform()->eulerAngles().y, angles.z});
}

void RadarController::OnDestroy() {
    if (!live) return;
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &RadarController::OnTankJoinedBattle});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &RadarController::OnTankLeftTheGame});
    Dispatcher::Unsubscribe(EventId::TankAvailabilityChanged, {this, &RadarController::OnTankAvailabilityChanged});
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &RadarController::OnSecondaryWeaponUsed});
    if (withChatBubble) Dispatcher::Unsubscribe(EventId::BattleChatCommand, {this, &RadarController::OnBattleChatCommand});
}

void RadarController::OnTankJoinedBattle(EventId, EventInfo* info) {
    const auto* joined = dynamic_cast<const EventInfo_I*>(info);
    VehicleController* vehicle = joined != nullptr ? RegisteredVehicle(joined->int1) : nullptr;
    // The own vehicle gets no dot, and `OnSecondaryWeaponUsed` depends on that.
    if (vehicle == nullptr || vehicle->IsMain() || radarPointPrefab == nullptr || !sprRadarScreen) return;
    engine::GameObject* made = engine::Instantiate(*radarPointPrefab, sprRadarScreen->transform());
    auto* point = made != nullptr ? made->GetComponent<RadarPoint>() : nullptr;
    if (point == nullptr) {
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    // A second join with the same id replaces the dot. The old one goes only after the new one
    // proved usable, so a failed creation leaves it in place.
    if (RadarPoint* old = GetItem(joined->int1)) engine::Object::Destroy(old->gameObject());
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    point->SetTarget(vehicle);
    radarPoints[joined->int1] = point;
}

void RadarController::OnTankLeftTheGame(EventId, EventInfo* info) {
    const auto* left = dynamic_cast<const EventInfo_I*>(info);
    // A payload of the wrong type is treated like an unknown id: both end at `end()`.
    const auto found = left != nullptr ? radarPoints.find(left->int1) : radarPoints.end();
    if (found == radarPoints.end()) return;
    // The dot may already be gone; its entry is erased either way.
    if (found->second) engine::Object::Destroy(found->second->gameObject());
    radarPoints.erase(found);
}

void RadarController::OnTankAvailabilityChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_II*>(info);
    RadarPoint* point = changed != nullptr ? GetItem(changed->int1) : nullptr;
    // This switches the whole object, so an unavailable vehicle's dot also stops updating until a
    // non-zero `int2` brings it back.
    if (point != nullptr) point->gameObject()->SetActive(changed->int2 != 0);
}

void RadarController::OnSecondaryWeaponUsed(EventId id, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || !HudEventCheck::FromOwner(id, used->int1)) return;
    const std::int32_t me = BattleState::MyPlayerId();
    // Launches between two other players do not change the marks.
    if (used->int1 != me && used->int3 != me) return;
    // One of the two ids is the local player, who has no dot, so the lookup that succeeds is the
    // opponent's. For local player 7 and ids 7 and 12, the first lookup gives null and the second
    // finds 12.
    RadarPoint* marked = GetItem(used->int1);
    if (marked == nullptr) marked = GetItem(used->int3);
    if (marked == nullptr) return;
    // Clearing the other dots first leaves a single enlarged one. If neither id has a dot, the
    // earlier return keeps the previous mark.
    for (const auto& [playerId, point] : radarPoints) {
        if (point) point->SetIsMain(false);
    }
    marked->SetIsMain(true);
}

void RadarController::OnBattleChatCommand(EventId, EventInfo* info) {
    const std::optional<BattleChatPanelItemData> data = lastChatCommand.Record(info);
    if (!data.has_value()) return;
    RadarPoint* point = GetItem(data->netPlayerId);
    // A dot switched off by `OnTankAvailabilityChanged` takes no message, so an old bubble does
    // not show up when it returns.
    if (point == nullptr || !point->gameObject()->activeInHierarchy()) return;
    point->SetupChatMessage(data);
}
