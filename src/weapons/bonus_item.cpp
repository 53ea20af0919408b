/*
 * Runs the life of one bonus object on each client, from network spawn through touch to
 * destruction. `OnNetInstantiate` reads the record, enters the bonus in the dispatcher's list,
 * then places it and its shadow. `OnTriggerEnter` only sends a request; the dispatcher answers
 * through `SetIsTaken`, which hides the bonus through `SetVisible`. `OnDestroy` undoes the
 * registration and the point lock, and `registered` tells it whether there is anything to undo.
 */
#include "src/weapons/bonus_item.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/fx/scenery/map_bonus.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_points.h"
#include "src/weapons/vehicle_effect.h"

namespace {

// Stored as the server writes an effect: {"parameter", "modifier", "value", "duration"}; null for none.
engine::FieldInfo TankEffectField() {
    engine::FieldInfo info;
    info.name = "tankEffect";
    info.read = [](void* owner, const Json& value, engine::FieldReadContext& context) {
        auto& item = *static_cast<BonusItem*>(owner);
        if (value.is_null()) {
            item.tankEffect.reset();
        } else if (value.is_object()) {
            item.tankEffect = std::make_shared<VehicleEffect>(value, item.bonusType, 0);
        } else {
            // A value of another kind is reported and the effect already on the item stays as it
            // was.
            context.Error("expected an effect object or null, got " + std::string(engine::JsonKindName(value)));
        }
    };
    info.write = [](const void* owner, engine::FieldWriteContext&) -> Json {
        const auto& effect = static_cast<const BonusItem*>(owner)->tankEffect;
        if (effect == nullptr) return nullptr;
        // Only these four values are stored; the rest of an effect, such as its icon or start
        // time, does not survive a write and read.
        return Json{{"parameter", EnumNames::Name(effect->Type())}, {"modifier", EnumNames::Name(effect->ModType())},
                    {"value", effect->ModValue()}, {"duration", effect->Duration()}};
    };
    return info;
}

}  // namespace

KR_COMPONENT(BonusItem, KR_FIELD(bonusType), KR_FIELD(syncByMaster), KR_FIELD(rotationSpeed),
             KR_FIELD(levitationHeight), KR_FIELD(shadow), KR_FIELD(effect), KR_FIELD(shadowCorrectHeight),
             KR_FIELD(terrainMask), TankEffectField());

namespace {

constexpr float kTerrainSearchDistance = 200.0f;
// Above this quality level the template's shadow gives way to the real shadows.
constexpr int kMaxShadowQuality = 2;
constexpr const char* kBonusItemBonusCount = "bc";

}  // namespace

void BonusItem::OnNetInstantiate(const net::MessageInfo& /*info*/) {
    std::string error;
    instantiationData = InstantiationDataBonus::Parse<InstantiationDataBonus>(netView.InstantiationData, &error);
    if (instantiationData == nullptr || instantiationData->BonusInfo() == nullptr) {
        engine::Debug::LogError(fmt::format("BonusItem {0}: no bonus record ({1})", netView.ViewId,
                                            error.empty() ? "the record is missing" : error));
        // Leaving here keeps `registered` false, so touches are ignored and `OnDestroy` neither
        // unlocks a point nor lowers the room's count.
        return;
    }
    renderers.clear();
    // `SetVisible` switches just the renderers gathered here, inactive children included; a
    // renderer added to the object later keeps its own state.
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        renderers.emplace_back(renderer);
    }
    info = *instantiationData->BonusInfo();
    auto* appearance = GetComponent<MapBonus>();
    isMapBonus = appearance != nullptr;
    BonusDispatcher::RegisterBonusItem(*this);
    // From here on touches count and `OnDestroy` has a list entry to take back, so this must
    // follow the registration.
    registered = true;
    // A map bonus holds its point, number 0 included; a kill bonus stands on none.
    if (isMapBonus) BonusPoints::LockPoint(info.pointIndex);
    gameObject()->SetName(fmt::format("Bonus_{0}", netView.ViewId));
    if (BonusDispatcher* dispatcher = BonusDispatcher::Instance()) transform()->SetParent(dispatcher->transform());
    // Height comes before shadow, because the shadow is sought around the position that
    // `SetHeight` leaves behind.
    SetHeight();
    SetShadow();
    if (tankEffect != nullptr) {
        const VehicleEffect& e = *tankEffect;
        // Builds a new effect that carries this bonus's type and keeps the other values. The old
        // object is replaced and not changed, so another holder of the shared pointer sees no
        // difference.
        tankEffect = std::make_shared<VehicleEffect>(e.Id(), e.Type(), e.ModType(), e.ModValue(), e.Duration(),
                                                     e.StartTime(), bonusType, e.Icon(), e.ConsumableId());
    }
    if (appearance != nullptr) appearance->Show();
}

void BonusItem::SetIsTaken(bool taken) {
    isTaken = taken;
    SetVisible(!taken);
}

float BonusItem::MapBonusAppearanceTime() const { return BonusDispatcher::mapBonusAppearanceTime; }

void BonusItem::SetHeight() {
    // With an empty mask the ray could hit nothing and the master would remove the bonus, so the
    // spawn position is kept instead.
    if (terrainMask == 0 || GameData::IsGame(Game::Dolquay)) return;
    physics::RaycastHit hit;
    const engine::Vector3 from = transform()->position() + engine::Vector3{0, RAYCAST_OFFSET, 0};
    // The ray starts 4 units up, so ground slightly above the spawn position is found too. A bonus
    // spawned at height 10 searches from 14 down to -186; terrain at 12 with a `levitationHeight`
    // of 1 puts it at 13.
    if (physics::Physics::Raycast(from, engine::Vector3{0, -1, 0}, hit, kTerrainSearchDistance, terrainMask)) {
        transform()->SetPosition(hit.point + engine::Vector3{0, levitationHeight, 0});
        return;
    }
    // Other clients leave the bonus where it spawned, since removal from the room is the master's
    // decision.
    if (!BattleState::IsMasterClient()) return;
    engine::Debug::LogWarning(fmt::format("Bonus {0} has no terrain below and is removed", netView.ViewId));
    if (net::Network::FindView(netView.ViewId) == &netView) net::Network::Destroy(netView);
    engine::Object::Destroy(gameObject());
}

void BonusItem::SetShadow() {
    engine::Transform* shade = shadow.Get();
    if (shade == nullptr) return;
    if (render::QualitySettings::GetQualityLevel() > kMaxShadowQuality) {
        shade->gameObject()->SetActive(false);
        return;
    }
    const engine::Transform* parent = shade->parent();
    // Measured from the parent, because the shadow itself is moved below and a second call would
    // otherwise start from the moved place. The line runs from one unit above to one below;
    // without a hit the shadow stays as it is.
    const engine::Vector3 centre = parent != nullptr ? parent->position() : shade->position();
    physics::RaycastHit hit;
    if (!physics::Physics::Linecast(centre + engine::Vector3{0, 1, 0}, centre - engine::Vector3{0, 1, 0}, hit,
                                    terrainMask)) {
        return;
    }
    shade->SetPosition(hit.point + engine::Vector3{0, shadowCorrectHeight, 0});
    const float yaw = parent != nullptr ? parent->eulerAngles().y : 0.0f;
    // The right factor applies first: the shadow turns by the parent's yaw, then tilts until its
    // up axis matches the ground normal. On level ground the tilt is nothing and only the yaw
    // remains.
    shade->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3{0, 1, 0}, hit.normal) *
                       engine::Quaternion::AngleAxis(yaw, engine::Vector3{0, 1, 0}));
}

void BonusItem::SetVisible(bool visible) {
    // The layer changes together with the looks, so queries and collision rules that go by layer
    // also treat a hidden bonus differently.
    gameObject()->SetLayer(visible ? engine::LayerMask::NameToLayer("Bonus") : BattleState::ParallelWorldLayer());
    if (engine::GameObject* extra = effect.Get()) extra->SetActive(visible);
    if (engine::Transform* shade = shadow.Get()) {
        shade->gameObject()->SetActive(visible && render::QualitySettings::GetQualityLevel() == 0);
    }
    for (const engine::Ref<render::Renderer>& renderer : renderers) {
        if (render::Renderer* live = renderer.Get()) live->SetEnabled(visible);
    }
}

void BonusItem::Update() {
    // Scaled by the frame time, so the turn does not depend on the frame rate: at speed 60 a frame
    // of 0.02 seconds turns it by 1.2 degrees.
    transform()->Rotate(engine::Vector3{0, 1, 0}, rotationSpeed * engine::Time::deltaTime(), engine::Space::Self);
}

void BonusItem::OnTriggerEnter(physics::Collider& other) {
    if (!registered) return;
    const std::int32_t layer = other.gameObject()->layer();
    if (layer == BattleState::ParallelWorldLayer()) return;
    // The master answers for vehicles on other layers too, the rest only for `PlayerLayer`. One
    // touch can thus send two requests, and the dispatcher drops the later one at its taken flag.
    if (!BattleState::IsMasterClient() && layer != BattleState::PlayerLayer()) return;
    VehicleController* vehicle = other.gameObject()->GetComponentInParent<VehicleController>();
    if (vehicle == nullptr || vehicle->data == nullptr || !vehicle->IsAvailable() || vehicle->IsCrashing()) return;
    if (tankEffect != nullptr && tankEffect->Type() != VehicleEffect::ParameterType::None) {
        // Applied at the touch itself, without waiting for the dispatcher to settle who gets the
        // bonus.
        vehicle->ApplyEffect(*tankEffect);
    }
    // The dispatcher reads these as `int1`, the bonus id, and `int2`, the taker, so their order
    // matters.
    EventInfo_II request(netView.ViewId, vehicle->data->playerId);
    Dispatcher::Send(EventId::TryingTakeItem, &request, Dispatcher::EventTargetType::ToAll);
}

void BonusItem::OnDestroy() {
    // The id may by now belong to another view, which must stay registered. This runs before the
    // `registered` check, so a bonus without a record gives its view back as well.
    if (net::Network::FindView(netView.ViewId) == &netView) net::Network::UnregisterView(netView);
    if (!registered) return;
    if (isMapBonus) BonusPoints::UnlockPoint(info.pointIndex);
    BonusDispatcher::UnRegisterBonusItem(*this);
    if (!BattleState::IsMasterClient()) return;
    if (isMapBonus) {
        // Only the master writes the shared count; if each client lowered it, one destroyed bonus
        // would be subtracted several times.
        net::Network::SetRoomProperties(net::Hashtable{{kBonusItemBonusCount, net::Value(BonusDispatcher::RoomBonusCount() - 1)}});
    }
    EventInfo_II destroyed(static_cast<std::int32_t>(bonusType), netView.ViewId);
    Dispatcher::SendLocalEvent(EventId::BonusDestroyed, &destroyed);
}
