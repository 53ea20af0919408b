/*
 * Shows a used shield on its vehicle and takes it away again, in two forms: one switches the
 * shield of the bodykit controller, the other is the visible object itself. Both run the base
 * setup first, attach themselves to the vehicle and put their own end on a timer. The end can also
 * come from the owner's death, and the `ended` flag lets it take effect once, whichever comes
 * first.
 */
#include "src/weapons/shield_item.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/shield_mount.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(ShieldItem, BattleItem);
KR_DERIVED_COMPONENT(ShieldZK, BattleItem, KR_FIELD(shieldOnSound), KR_FIELD(shieldWorkSound), KR_FIELD(shieldOffSound));

namespace {

// The shield's picture starts this long after the item in the titles that show it late.
constexpr float kShowDelay = 2.0f;

// Dropping the world pose and clearing the local one puts the item exactly on the mount, wherever
// it was spawned.
void AttachTo(engine::Transform& item, engine::Transform* mount) {
    item.SetParent(mount, false);
    item.SetLocalPosition(engine::Vector3::zero());
    item.SetLocalRotation(engine::Quaternion::identity());
    item.SetLocalScale(engine::Vector3::one());
}

}  // namespace

bool ShieldItem::OnNetInstantiate(const net::MessageInfo& info) {
    // The lines below use `owner` without a test, so they may run only after the base setup has
    // succeeded.
    if (!BattleItem::OnNetInstantiate(info)) return false;
    AttachTo(*transform(), owner->Body() != nullptr ? owner->Body() : owner->transform());
    const bool atOnce = GameData::IsGame(Game::Vyndral) || GameData::IsGame(Game::Dolquay);
    Invoke(&ShieldItem::ShowShield, atOnce ? 0.0f : kShowDelay);
    FollowOwnersLife();
    return true;
}

void ShieldItem::ShowShield() {
    // The owner can be gone by now, as this may run 2 s after the setup.
    if (!owner) return;
    VehicleBodykit* bodykit = owner->bodykitController;
    if (bodykit == nullptr) {
        const TankData* data = owner->data.get();
        engine::Debug::LogError(fmt::format(
            "<color=orange>[ShieldItem][ShowShield] BodykitController is null. profileId={0}; playerName={1};</color>",
            data != nullptr ? data->profileId : 0, data != nullptr ? data->playerName : std::string()));
        return;
    }
    const float duration = consumableInfo->duration;
    bodykit->ShowShield(true, duration);
    // The titles that show it at once keep it for the whole duration; the others end it with the item's.
    const bool whole = GameData::IsGame(Game::Dolquay) || GameData::IsGame(Game::Vyndral);
    // Both ways the end falls `duration` after the setup: for 10 s, shown at 0 and ended 10 s
    // later, or shown at 2 and ended 8 s later.
    Invoke(&ShieldItem::Disappearing, whole ? duration : duration - kShowDelay);
}

void ShieldItem::Disappearing() {
    if (ended) return;
    // Set before the removal, so that `OnDestroy` does not hide the shield a second time.
    ended = true;
    if (owner && owner->bodykitController != nullptr) owner->bodykitController->ShowShield(false, 0.0f);
    ReportCachedEnd();
    if (IsMine()) RemoveFromRoom();
}

void ShieldItem::OnDestroy() {
    CancelInvoke();
    if (IsSetUp()) {
        ReportCachedEnd();
        // An item destroyed early must still switch the shield off, because that picture belongs
        // to the vehicle and would outlive the item.
        if (!ended && owner && owner->bodykitController != nullptr) owner->bodykitController->ShowShield(false, 0.0f);
        if (IsMine()) RequestRemoval();
    }
    BattleItem::OnDestroy();
}

bool ShieldZK::OnNetInstantiate(const net::MessageInfo& info) {
    if (!BattleItem::OnNetInstantiate(info)) return false;
    // The cast gives null for a vehicle without such a mount; the item then takes the body, or
    // failing that the vehicle's own transform.
    const auto* mount = dynamic_cast<const ShieldMount*>(owner.Get());
    engine::Transform* point = mount != nullptr ? mount->MiddleBottomPoint() : nullptr;
    AttachTo(*transform(), point != nullptr ? point : (owner->Body() != nullptr ? owner->Body() : owner->transform()));
    gameObject()->SetActive(true);
    if (IsMine()) {
        if (shieldOnSound != nullptr) AudioDispatcher::PlayClipAtPosition(shieldOnSound, transform());
        if (shieldWorkSound != nullptr) AudioDispatcher::PlayClipAtPosition(shieldWorkSound, 1.0f, transform(), true);
    }
    Invoke(&ShieldZK::Disappearing, consumableInfo->duration);
    FollowOwnersLife();
    return true;
}

void ShieldZK::Disappearing() {
    if (ended) return;
    ended = true;
    if (IsMine() && shieldOffSound != nullptr) {
        // Played at a position and not on the item, which is switched off right afterwards.
        AudioDispatcher::PlayClipAtPosition(shieldOffSound, transform()->position(), nullptr);
    }
    gameObject()->SetActive(false);
    ReportCachedEnd();
    if (IsMine()) RemoveFromRoom();
}

void ShieldZK::OnDestroy() {
    // No picture has to be hidden here, as the shield is this object and goes with it.
    if (IsSetUp()) ReportCachedEnd();
    BattleItem::OnDestroy();
}
