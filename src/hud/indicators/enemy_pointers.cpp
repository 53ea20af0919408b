/*
 * Keeps one arrow per enemy vehicle and shows those for the first few enemies that are outside the
 * camera's view. Join and leave events create and destroy arrows, keeping `pointers` (by player
 * id) and `enemies` in step. `SelectEnemies` runs on a timer and decides which arrows are visible
 * and how strong they are, while each `EnemyPointer` places itself every frame. Vehicles may join
 * before the own one exists, so friends among them are removed in `OnMainTankAppeared`. A used
 * secondary weapon marks one arrow as the main enemy.
 */
#include "src/hud/indicators/enemy_pointers.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/hud/indicators/registered_vehicle.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(EnemyPointer);
KR_COMPONENT(EnemyPointers, KR_FIELD(pointerPrefab), KR_FIELD(fieldSize));

namespace {

constexpr float kSelectionPeriod = 0.2f;

void SetShown(EnemyPointer& pointer, bool shown) {
    if (pointer.gameObject()->activeSelf() != shown) pointer.gameObject()->SetActive(shown);
}

}  // namespace

VehicleController* EnemyPointer::Vehicle() const { return m_vehicle.Get(); }

void EnemyPointer::SetVehicle(VehicleController* vehicle) { m_vehicle = vehicle; }

void EnemyPointer::Awake() {
    // The regular scale and colour are recorded before any marking, as `SetIsMain(false)` restores
    // exactly these.
    sprite = gameObject()->GetComponentInChildren<ui::BaseSprite>(true);
    if (sprite) {
        regularScale = sprite->transform()->localScale();
        regularColor = sprite->color();
    }
}

void EnemyPointer::SetIsMain(bool value) {
    isMain = value;
    if (!sprite) return;
    if (value) {
        sprite->SetColor(MAIN_ENEMY_COLOR);
        // The factor applies to the current scale, so marking an arrow twice without a reset would
        // enlarge it twice. `OnSecondaryWeaponUsed` therefore resets all arrows first.
        sprite->transform()->SetLocalScale(sprite->transform()->localScale() * MAIN_ENEMY_SCALE_MULTIPLIER);
    } else {
        sprite->transform()->SetLocalScale(regularScale);
        sprite->SetColor(regularColor);
    }
}

void EnemyPointer::SetAlpha(float alpha) {
    // The main enemy keeps its marking colour at full strength, whatever its place in the order.
    if (isMain || !sprite) return;
    engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

void EnemyPointer::Update() {
    VehicleController* own = BattleState::MyVehicle();
    VehicleController* enemy = m_vehicle.Get();
    if (own == nullptr || enemy == nullptr) return;
    // The enemy's position in the own vehicle's frame, of which only x and y set the direction of
    // the arrow.
    const engine::Vector3 local = own->transform()->InverseTransformPoint(enemy->transform()->position());
    const engine::Vector3 direction = engine::Vector3{local.x, local.y, 0.0f}.normalized();
    const engine::Vector2 field = EnemyPointers::FieldSize();
    // Scaling the unit direction by the field puts the arrow on an ellipse around the centre.
    // Direction (0.6, 0.8) with a field of (200, 100) gives (120, 80).
    const engine::Vector3 position{direction.x * field.x, direction.y * field.y, 0.0f};
    transform()->SetLocalPosition(position);
    // An enemy with no sideways offset gives a zero position, which has no direction; the arrow
    // then keeps its last rotation.
    if (position.sqrMagnitude() > 0.0f) {
        transform()->SetLocalRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), position));
    }
}

void EnemyPointers::EnemyInfo::RefreshDistance() {
    const VehicleController* own = BattleState::MyVehicle();
    const VehicleController* enemy = pointer ? pointer->Vehicle() : nullptr;
    if (own == nullptr || enemy == nullptr) return;
    // Squared distances sort in the same order as real ones and need no square root. If either
    // vehicle is missing, the last value stays.
    SqrDistance = (enemy->transform()->position() - own->transform()->position()).sqrMagnitude();
}

void EnemyPointers::Awake() {
    s_fieldSize = fieldSize;
    // A negative count would turn into a huge `std::size_t` in the cast and make `reserve` throw,
    // so it is raised to 0 first.
    const auto capacity = static_cast<std::size_t>(std::max(GameData::maxPlayers, 0));
    enemies.reserve(capacity);
    orderedEnemies.reserve(capacity);
    if (render::Camera* camera = render::Camera::main()) {
        cameraTransform = camera->transform();
        // Converts half the field of view from degrees to radians and keeps its cosine for
        // `EnemyInView`; 60 degrees gives cos 30°, about 0.866.
        viewAngleCos = std::cos(camera->fieldOfView() * 0.017453292f * 0.5f);
    }
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &EnemyPointers::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &EnemyPointers::OnTankJoinedBattle},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankAvailabilityChanged, {this, &EnemyPointers::OnTankAvailabilityChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &EnemyPointers::OnTankLeftTheGame},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &EnemyPointers::OnSecondaryWeaponUsed},
                          Dispatcher::NORMAL_PRIORITY);
    InvokeRepeating(&EnemyPointers::SelectEnemies, 0.0f, kSelectionPeriod);
}

void EnemyPointers::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &EnemyPointers::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &EnemyPointers::OnTankJoinedBattle});
    Dispatcher::Unsubscribe(EventId::TankAvailabilityChanged, {this, &EnemyPointers::OnTankAvailabilityChanged});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &EnemyPointers::OnTankLeftTheGame});
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &EnemyPointers::OnSecondaryWeaponUsed});
}

EnemyPointer* EnemyPointers::GetPointer(std::int32_t playerId) const {
    const auto found = pointers.find(playerId);
    return found != pointers.end() ? found->second.Get() : nullptr;
}

// Rebuilds the order from nothing on each run, then walks it once to show or hide.
// `orderedEnemies` points into `enemies`, so its entries must not be used after something is added
// to or removed from that vector.
void EnemyPointers::SelectEnemies() {
    if (BattleState::MyVehicle() == nullptr) return;
    orderedEnemies.clear();
    for (EnemyInfo& info : enemies) {
        const VehicleController* enemy = info.pointer ? info.pointer->Vehicle() : nullptr;
        if (enemy == nullptr || !enemy->IsAvailable()) continue;
        info.RefreshDistance();
        // An insertion sort: the new entry goes before the first one whose `CompareTo` gives 1, so
        // entries that tie keep their order in `enemies`. The distance was refreshed just before
        // so that the comparison sees the current one.
        auto place = orderedEnemies.begin();
        while (place != orderedEnemies.end() && (*place)->CompareTo(info) != 1) ++place;
        orderedEnemies.insert(place, &info);
    }
    int number = 0;
    int shown = 0;
    for (const EnemyInfo* info : orderedEnemies) {
        ++number;
        EnemyPointer& pointer = *info->pointer;
        // An enemy in view still uses up one of the `ENEMIES_IN_VIEW` places. If the first in
        // order is in view, its arrow is hidden and no arrow from beyond the limit replaces it.
        const bool show = number <= ENEMIES_IN_VIEW && !EnemyInView(*pointer.Vehicle()->transform());
        if (show) {
            // Only shown arrows lower the alpha, so the first visible one has 1 even when enemies
            // before it are in view.
            pointer.SetAlpha(1.0f - ALPHA_RATIO * static_cast<float>(shown));
            ++shown;
        }
        SetShown(pointer, show);
    }
    // Unavailable enemies were hidden when they went out of play.
}

bool EnemyPointers::EnemyInView(const engine::Transform& enemy) const {
    // Without a main camera at `Awake`, every enemy counts as out of view and can get an arrow.
    if (!cameraTransform) return false;
    const engine::Vector3 direction = (enemy.position() - cameraTransform->position()).normalized();
    // The dot product of two unit vectors is the cosine of the angle between them, and it grows as
    // the angle shrinks. The test therefore accepts a cone of half the field of view around the
    // camera's forward axis.
    return engine::Vector3::Dot(cameraTransform->forward(), direction) >= viewAngleCos;
}

void EnemyPointers::EnablePoints() {
    for (const auto& [id, pointer] : pointers) {
        if (pointer) SetShown(*pointer, true);
    }
}

void EnemyPointers::Remove(std::int32_t playerId) {
    const auto found = pointers.find(playerId);
    if (found == pointers.end()) return;
    // Takes the arrow out of `enemies` before its object is destroyed and its map entry, which
    // `found` refers to, is erased. Unknown ids have already returned, so removing twice does
    // nothing.
    std::erase_if(enemies, [&](const EnemyInfo& info) { return info.pointer == found->second; });
    if (found->second) engine::Object::Destroy(found->second->gameObject());
    pointers.erase(found);
}

void EnemyPointers::OnMainTankAppeared(EventId, EventInfo*) {
    // Vehicles that joined before the own one could not be told apart; its friends lose their arrows.
    std::vector<std::int32_t> friends;
    for (const auto& [id, pointer] : pointers) {
        VehicleController* vehicle = pointer ? pointer->Vehicle() : nullptr;
        if (vehicle != nullptr && vehicle->IsMainsFriend()) friends.push_back(id);
    }
    // The ids were collected first because `Remove` erases from `pointers`, which would break a
    // loop running over that map.
    for (const std::int32_t id : friends) Remove(id);
    EnablePoints();
}

void EnemyPointers::OnTankJoinedBattle(EventId, EventInfo* info) {
    const auto* joined = dynamic_cast<const EventInfo_I*>(info);
    VehicleController* vehicle = joined != nullptr ? RegisteredVehicle(joined->int1) : nullptr;
    if (vehicle == nullptr || vehicle->IsMain() || vehicle->IsMainsFriend() || pointerPrefab == nullptr) return;
    engine::GameObject* made = engine::Instantiate(*pointerPrefab, transform());
    auto* pointer = made != nullptr ? made->GetComponent<EnemyPointer>() : nullptr;
    // A prefab without an `EnemyPointer` is of no use, so the fresh copy is destroyed rather than
    // left in the scene.
    if (pointer == nullptr) {
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    // A player who joins again gets a new arrow, and the old one must go first or it would stay in
    // `enemies` with no map entry to remove it by.
    Remove(joined->int1);
    pointer->SetVehicle(vehicle);
    made->SetActive(false);
    pointers[joined->int1] = pointer;
    enemies.push_back(EnemyInfo{pointer});
    // Before the own vehicle exists the arrow stays hidden, and `OnMainTankAppeared` shows it
    // later.
    if (BattleState::MyVehicle() != nullptr && vehicle->IsAvailable()) made->SetActive(true);
}

void EnemyPointers::OnTankAvailabilityChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_II*>(info);
    EnemyPointer* pointer = changed != nullptr ? GetPointer(changed->int1) : nullptr;
    // Only going out of play is handled here; an enemy that comes back is picked up by the next
    // `SelectEnemies`.
    if (pointer != nullptr && BattleState::MyVehicle() != nullptr && changed->int2 == 0) SetShown(*pointer, false);
}

void EnemyPointers::OnTankLeftTheGame(EventId, EventInfo* info) {
    if (const auto* left = dynamic_cast<const EventInfo_I*>(info)) Remove(left->int1);
}

void EnemyPointers::OnSecondaryWeaponUsed(EventId id, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || !HudEventCheck::FromOwner(id, used->int1)) return;
    const std::int32_t me = BattleState::MyPlayerId();
    if (used->int1 != me && used->int3 != me) return;
    // One of the two ids is the local player, for whom a join makes no arrow, so trying both finds
    // the other side. With own id 7, `int1` 7 and `int3` 12, the first lookup gives null and the
    // second finds player 12.
    EnemyPointer* marked = GetPointer(used->int1);
    if (marked == nullptr) marked = GetPointer(used->int3);
    // If the other side has no arrow either, the earlier mark stays in place.
    if (marked == nullptr) return;
    for (const auto& [playerId, pointer] : pointers) {
        if (pointer) pointer->SetIsMain(false);
    }
    marked->SetIsMain(true);
}
