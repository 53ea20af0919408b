/*
 * Runs one marker from binding to destruction. `SetVehicle` must come before `Init`, which records
 * the rest positions the later layout starts from, checks the popup settings, subscribes to events
 * and fills the marker through `UpdateElements`. From then on `LateUpdate` places it each frame
 * and takes down an expired chat bubble or consumable icon, while the owner pushes health, damage,
 * award and chat into it. The damage popup runs as a separate routine, and the label's active flag
 * tells whether one is in progress. A hidden marker is neither placed nor checked for expiry until
 * it is shown again.
 */
#include "src/hud/indicators/tank_indicator.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/shown_name.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/gui/containers/uni_aligner.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(TankIndicator, KR_FIELD(awardGroup), KR_FIELD(progressBar), KR_FIELD(sprFlag), KR_FIELD(avatar),
             KR_FIELD(sprKillerAim), KR_FIELD(wrapper), KR_FIELD(wrapperTankIndicator), KR_FIELD(wrapperPopupDamage),
             KR_FIELD(chatMessageWrapper), KR_FIELD(usedConsumableWrapper), KR_FIELD(useConsumableSpritesWithFrame),
             KR_FIELD(friendProgressbarBgColor), KR_FIELD(friendProgressbarFillerColor),
             KR_FIELD(enemyProgressbarBgColor), KR_FIELD(enemyProgressbarFillerColor), KR_FIELD(conditionHelper),
             KR_FIELD(lblPopupDamage), KR_FIELD(playerName), KR_FIELD(lblAward), KR_FIELD(clanName),
             KR_FIELD(clanNameWrapper), KR_FIELD(chatMessage), KR_FIELD(usedConsumableSprite), KR_FIELD(minScaleRatio),
             KR_FIELD(pixelsIndicatorUpToPer1000M), KR_FIELD(popupDamageAnimationTime),
             KR_FIELD(popupDamageAnimationDistance), KR_FIELD(popupDamageAnimationMaxScale),
             KR_FIELD(popupDamageAnimationMaxScaleDamageAffected), KR_FIELD(maxPossibleDamage),
             KR_FIELD(dissolutionMoment), KR_FIELD(popupDamageAnimationScalingExtremum));

namespace {

// A marker behind the camera goes this far along its own backward axis.
constexpr float kAwayDistance = 10000.0f;
// Depth at which the unclamped scale would reach 0. The lower limit cuts in earlier: with
// `minScaleRatio` 0.5 the marker stops shrinking at a depth of 90.
constexpr float kDepthForMinScale = 180.0f;
constexpr float kNameGroupPadding = 20.0f;
constexpr float kNameGap = 5.0f;

// The numbers are compared directly with `ProfileInfo::AvatarOption()`, so they have to stay in
// step with the values it returns.
enum AvatarOption : std::int32_t { showEverything = 0, showOnlyFlags = 1, showNothing = 2, showOnlyAvatars = 3 };

// Accepts null and skips the call when the flag already has the wanted value, so callers can
// repeat it every frame.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) SetActive(component->gameObject(), active);
}

// Measures the text the label holds now, so `SetText` has to come before any layout that uses this
// width.
float EstimatedWidth(const ui::TextMesh& label) {
    return label.GetEstimatedMeshBoundsForString(label.text()).size().x;
}

void SetLocalX(engine::Transform& transform, float x) {
    engine::Vector3 local = transform.localPosition();
    local.x = x;
    transform.SetLocalPosition(local);
}

}  // namespace

VehicleController* TankIndicator::Vehicle() const { return m_vehicle.Get(); }

void TankIndicator::SetVehicle(VehicleController* vehicle) { m_vehicle = vehicle; }

void TankIndicator::Init() {
    // Guards against a second subscription if `Init` is run again on the same marker.
    if (!subscribed) {
        Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &TankIndicator::OnMainTankAppeared},
                              Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::FlagSettingsChanged, {this, &TankIndicator::OnFlagSettingsChanged},
                              Dispatcher::NORMAL_PRIORITY);
        subscribed = true;
    }
    // Taken before `UpdateElements` below, which moves the name away from this position when the
    // flag is hidden.
    if (playerName) playerNameDefPos = playerName->transform()->localPosition();
    chatBubble.Hide(chatMessageWrapper.Get());
    SetActive(usedConsumableWrapper.Get(), false);
    if (lblPopupDamage) {
        lblPopupDamageStartPos = lblPopupDamage->transform()->localPosition();
        lblPopupDamageStartScale = lblPopupDamage->transform()->localScale().x;
        SetActive(lblPopupDamage, false);
    }
    popupDamageValue = 0;
    // The time, the extremum and 1 minus the extremum are divisors in `PopupDamage`, hence the
    // strict bounds. The label is part of the test too, so code behind this flag uses it without a
    // null check. A failed test turns off the damage popup only; the rest of the marker still
    // works.
    usePopupDamageAnimation = lblPopupDamage && popupDamageAnimationTime > 0.0f && popupDamageAnimationDistance > 0.0f &&
                              popupDamageAnimationMaxScale > 0.0f && lblPopupDamageStartScale > 0.0f &&
                              popupDamageAnimationMaxScale >= lblPopupDamageStartScale &&
                              popupDamageAnimationScalingExtremum > 0.0f && popupDamageAnimationScalingExtremum < 1.0f;
    if (!usePopupDamageAnimation) engine::Debug::LogError("[TankIndicator] Wrong Parameters for PopupDamage!");
    SetIsOffenderForMain(false);
    if (playerName) playerName->SetMaxChars(kMaxNameChars);
    SetActive(awardGroup.Get(), false);
    const TankData* data = m_vehicle && m_vehicle->data ? m_vehicle->data.get() : nullptr;
    const bool hasClan = data != nullptr && !data->clanName.empty();
    // Set in both directions, so a template whose clan group is active by default does not show it
    // for a player without a clan.
    SetActive(ClanNameWrapper(), hasClan);
    if (hasClan && clanName) clanName->SetText(data->clanName);
    // Has to be filled before `UpdateElements`, whose Ugrastan branch goes through this list.
    UniAligners.clear();
    if (GameData::IsGame(Game::Ugrastan)) {
        for (UniAligner* aligner : gameObject()->GetComponentsInChildren<UniAligner>(true)) UniAligners.emplace_back(aligner);
    }
    UpdateElements();
    // Set last, because `LateUpdate` takes it as the sign that the marker may be placed.
    isInited = true;
}

void TankIndicator::UpdateElements() {
    VehicleController* vehicle = m_vehicle.Get();
    if (vehicle == nullptr || vehicle->data == nullptr) return;
    const TankData& data = *vehicle->data;
    // Friend or enemy is relative to the own vehicle, so colours are left alone until it exists;
    // `OnMainTankAppeared` then runs this method again. A `conditionHelper`, where present, takes
    // the place of direct colouring, with state 0 for a friend and 1 for an enemy.
    if (BattleState::MyVehicle() != nullptr) {
        const bool isFriend = vehicle->IsMainsFriend();
        if (conditionHelper) {
            conditionHelper->SetState(isFriend ? 0 : 1);
        } else if (progressBar) {
            progressBar->SetBarColor(isFriend ? friendProgressbarFillerColor : enemyProgressbarFillerColor);
            progressBar->SetBGColor(isFriend ? friendProgressbarBgColor : enemyProgressbarBgColor);
        }
    }
    const std::int32_t option = ProfileInfo::AvatarOption();
    // The player's `hideMyFlag` overrides the viewer's option for the flag but has no effect on
    // the avatar. Option 1 shows the flag alone, option 3 the avatar alone.
    const bool flagShown = (option == showEverything || option == showOnlyFlags) && !data.hideMyFlag;
    const bool avatarShown = option == showEverything || option == showOnlyAvatars;
    SetActive(sprFlag, flagShown);
    SetActive(avatar.Get(), avatarShown);
    // A record with no country keeps whatever sprite the flag already has.
    if (sprFlag && !data.country.empty()) sprFlag->SetSprite(data.country);
    if (playerName) playerName->SetText(ShownName(data.playerName));
    if (GameData::IsGame(Game::Ugrastan)) {
        AlignGroupPlayerNameOfCenter();
    } else if (playerName) {
        // Starts from the recorded position every time, so the name returns to its place once the
        // flag is shown again. With the flag hidden, the name takes over the flag's x and closes
        // the gap.
        engine::Vector3 position = playerNameDefPos;
        if (sprFlag && !flagShown) position.x = sprFlag->transform()->localPosition().x;
        playerName->transform()->SetLocalPosition(position);
        if (sprKillerAim) SetLocalX(*sprKillerAim->transform(), EstimatedWidth(*playerName) + kNameGap);
    }
}

// Sizes the plate to the flag and name together, then puts the offender mark and the avatar just
// outside its two ends. A flag 30 wide and a name 100 wide give 30 + 5 + 100 + 20 = 155, so the
// mark goes to x = 82.5 and the avatar to -82.5.
void TankIndicator::AlignGroupPlayerNameOfCenter() {
    if (!playerName) return;
    const auto* flag = dynamic_cast<const ui::SlicedSprite*>(sprFlag.Get());
    // Only a flag that is really visible takes up room, so the flag's active state must be set
    // before this runs, as `UpdateElements` does.
    const float flagWidth =
        flag != nullptr && flag->enabled() && flag->gameObject()->activeInHierarchy() ? flag->dimensions.x + kNameGap : 0.0f;
    const float width = flagWidth + EstimatedWidth(*playerName) + kNameGroupPadding;
    engine::Transform* parent = playerName->transform()->parent();
    // The search begins at the label's parent, and only the width is replaced; the plate keeps its
    // height.
    if (auto* plate = parent != nullptr ? parent->gameObject()->GetComponentInParent<ui::SlicedSprite>() : nullptr) {
        plate->SetDimensions({width, plate->dimensions.y});
    }
    if (sprKillerAim) SetLocalX(*sprKillerAim->transform(), width / 2.0f + kNameGap);
    if (avatar) SetLocalX(*avatar->transform(), -(width / 2.0f + kNameGap));
    for (const engine::Ref<UniAligner>& aligner : UniAligners) {
        if (aligner && aligner->enabled() && aligner->gameObject()->activeInHierarchy()) aligner->Align();
    }
}

void TankIndicator::SetHidden(bool value) {
    hidden = value;
    SetActive(wrapper.Get(), !value);
    // Showing the marker again does not resume a popup that was cut off here; the next damage
    // starts a new one.
    if (value) StopPopup();
}

void TankIndicator::SetAward(std::int32_t value) {
    award = value < 1 ? 0 : value;
    SetActive(awardGroup.Get(), award >= 1);
    if (award >= 1 && lblAward) lblAward->SetText(std::to_string(award));
}

// The mark's own active flag is the only record of this state, so a layout without the mark
// reports false even after it was set to true.
bool TankIndicator::IsOffenderForMain() const {
    return sprKillerAim && sprKillerAim->gameObject()->activeSelf();
}

void TankIndicator::SetIsOffenderForMain(bool value) { SetActive(sprKillerAim, value); }

engine::GameObject* TankIndicator::ClanNameWrapper() const {
    // A layout without a separate wrapper falls back to the label's own object, so the clan name
    // can still be hidden.
    if (clanNameWrapper) return clanNameWrapper.Get();
    return clanName ? clanName->gameObject() : nullptr;
}

void TankIndicator::RedrawHealthBar(std::int32_t value) {
    if (!progressBar || !m_vehicle || m_vehicle->data == nullptr) return;
    const std::int32_t maxArmor = m_vehicle->data->maxArmor;
    progressBar->SetPercentage(maxArmor > 0 ? static_cast<float>(value) / static_cast<float>(maxArmor) : 0.0f);
}

void TankIndicator::AnimateLblPopupDamage(std::int32_t damage) {
    if (!usePopupDamageAnimation || hidden || !gameObject()->activeInHierarchy()) return;
    popupDamageValue = damage;
    lblPopupDamage->SetText(std::to_string(damage));
    // An active label means a routine is already moving it. Only the number changes then:
    // position, time and peak scale carry on from the first hit, and the popup is not prolonged.
    if (lblPopupDamage->gameObject()->activeSelf()) return;
    popupDamageLabelAnimationRoutine = StartRoutine(PopupDamage(damage));
}

// Expects `usePopupDamageAnimation` to be true, which guarantees the label and the divisors.
// `AnimateLblPopupDamage` checks it before starting the routine.
engine::Routine TankIndicator::PopupDamage(std::int32_t damage) {
    engine::GameObject* label = lblPopupDamage->gameObject();
    engine::Transform* place = lblPopupDamage->transform();
    label->SetActive(true);
    float progress = 0.0f;
    float elapsed = 0.0f;
    float scale = lblPopupDamageStartScale;
    bool rising = true;
    place->SetLocalPosition(lblPopupDamageStartPos);
    float peak = popupDamageAnimationMaxScale;
    if (GameData::IsGame(Game::Gorvint)) {
        // In Gorvint a harder hit grows larger. With the default values, damage 170 of 340 gives a
        // peak halfway between 1.5 and 10, which is 5.75; damage above 340 stays at 10.
        peak = engine::Mathf::Lerp(popupDamageAnimationMaxScale, popupDamageAnimationMaxScaleDamageAffected,
                                   engine::Mathf::Clamp01(static_cast<float>(damage) / maxPossibleDamage));
    }
    // Also ends when the label or one of its parents is switched off, so the routine does not go
    // on animating an invisible label.
    while (progress < 1.0f && label->activeInHierarchy()) {
        engine::Vector3 position = lblPopupDamageStartPos;
        position.y += progress * popupDamageAnimationDistance;
        place->SetLocalPosition(position);
        place->SetLocalScale({scale, scale, place->localScale().z});
        engine::Color color = lblPopupDamage->color();
        // The value is 1 or more until progress reaches `dissolutionMoment`, so the visible fade
        // starts there. With 0.5, progress 0.25 gives 1.5, 0.5 gives 1 and 0.75 gives 0.5.
        color.a = (1.0f - progress) / (1.0f - dissolutionMoment);
        lblPopupDamage->SetColor(color);
        elapsed += engine::Time::deltaTime();
        progress = elapsed / popupDamageAnimationTime;
        if (rising && progress > popupDamageAnimationScalingExtremum) rising = false;
        const float extremum = popupDamageAnimationScalingExtremum;
        // Grows up to the extremum, then shrinks back to the start scale. With extremum 0.4, start
        // 1 and peak 1.5, progress 0.2 and progress 0.7 are both halfway through their phase and
        // give 1.25.
        scale = rising ? engine::Mathf::Lerp(lblPopupDamageStartScale, peak, engine::Mathf::Clamp01(progress / extremum))
                       : engine::Mathf::Lerp(peak, lblPopupDamageStartScale,
                                             engine::Mathf::Clamp01((progress - extremum) / (1.0f - extremum)));
        co_yield engine::NextFrame{};
    }
    label->SetActive(false);
    popupDamageValue = 0;
}

void TankIndicator::StopPopup() {
    // A stopped routine never reaches its own closing lines, so the label and the value have to be
    // reset here as well.
    if (popupDamageLabelAnimationRoutine) StopRoutine(popupDamageLabelAnimationRoutine);
    popupDamageLabelAnimationRoutine = {};
    SetActive(lblPopupDamage, false);
    popupDamageValue = 0;
}

void TankIndicator::SetupChatMessage(const std::optional<BattleChatPanelItemData>& data) {
    // No data leaves the current bubble untouched; it does not hide it.
    if (!data.has_value()) return;
    if (chatMessage) chatMessage->SetText(data->ChatMessage());
    chatBubble.Show(chatMessageWrapper.Get(), *data);
}

void TankIndicator::SetupUsedConsumable(const std::optional<UsedConsumableData>& data) {
    if (!data.has_value()) return;
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(data->consumableId);
    // An unknown consumable id returns before anything is stored, so an icon already showing keeps
    // its own data and expiry.
    if (info == nullptr) return;
    usedConsumableData = data;
    if (usedConsumableSprite) usedConsumableSprite->SetSprite(info->GetIcon(useConsumableSpritesWithFrame));
    SetActive(usedConsumableWrapper.Get(), true);
}

void TankIndicator::LateUpdate() {
    VehicleController* own = BattleState::MyVehicle();
    VehicleController* vehicle = m_vehicle.Get();
    if (!isInited || hidden || own == nullptr || vehicle == nullptr) return;
    PlaceOverVehicle(*vehicle, *own);
    chatBubble.HideWhenExpired(chatMessageWrapper.Get());
    if (usedConsumableData.has_value() && !usedConsumableData->IsLive()) {
        usedConsumableData.reset();
        SetActive(usedConsumableWrapper.Get(), false);
    }
}

void TankIndicator::PlaceOverVehicle(VehicleController& vehicle, VehicleController& own) {
    const render::Camera* main = render::Camera::main();
    BattleGUI* gui = BattleGUI::Instance();
    const render::Camera* camera2d = gui != nullptr ? gui->GuiCamera() : nullptr;
    if (main == nullptr || camera2d == nullptr || !wrapperTankIndicator) return;
    // A point behind the camera would still project to a screen position, mirrored, so the marker
    // is moved away instead. Its active flags stay as they are, and the first frame with the
    // vehicle in front brings it back.
    if (main->WorldToScreenPoint(vehicle.transform()->position()).z <= 0.0f) {
        wrapperTankIndicator->SetPosition(transform()->position() - transform()->forward() * kAwayDistance);
        return;
    }
    const engine::Vector3 point = main->WorldToViewportPoint(vehicle.IndicatorPointPosition());
    // Depth 45 gives 0.75; depth 90 and beyond give the default minimum of 0.5.
    scaleRatio = engine::Mathf::Clamp(1.0f - point.z / kDepthForMinScale, minScaleRatio, 1.0f);
    if (wrapper) wrapper->transform()->SetLocalScale({scaleRatio, scaleRatio, scaleRatio});
    const float distance = engine::Vector3::Distance(own.transform()->position(), vehicle.transform()->position());
    // The lift grows with the distance from the own vehicle, not from the camera: at the default 5
    // per 1000, a vehicle 200 away is raised by 1 unit.
    wrapperTankIndicator->SetPosition(camera2d->ViewportToWorldPoint(point) +
                                      engine::Vector3::up() * (distance * pixelsIndicatorUpToPer1000M * 0.001f));
    if (wrapperPopupDamage) {
        // The damage number has its own anchor at the shot point, without the lift above; a
        // vehicle with no shot point uses its own position.
        engine::Transform* shotPoint = vehicle.ShotPoint();
        const engine::Vector3 shot = main->WorldToViewportPoint(shotPoint != nullptr ? shotPoint->position()
                                                                                     : vehicle.transform()->position());
        wrapperPopupDamage->SetPosition(camera2d->ViewportToWorldPoint(shot));
    }
}

void TankIndicator::OnDisable() {
    // Clearing the label's active flag matters beyond looks: left set, it would make
    // `AnimateLblPopupDamage` believe a popup is still running after the marker is enabled again.
    SetActive(lblPopupDamage, false);
    popupDamageValue = 0;
}

void TankIndicator::OnDestroy() {
    // Preloaded markers that were never handed out have not run `Init` and hold no subscriptions.
    if (!subscribed) return;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &TankIndicator::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::FlagSettingsChanged, {this, &TankIndicator::OnFlagSettingsChanged});
}

void TankIndicator::OnMainTankAppeared(EventId, EventInfo*) { UpdateElements(); }

void TankIndicator::OnFlagSettingsChanged(EventId, EventInfo* info) {
    const auto* player = dynamic_cast<const EventInfo_I*>(info);
    // A payload that names no player refreshes this marker unconditionally; one that does
    // refreshes only the marker of that player.
    if (player == nullptr || (m_vehicle && m_vehicle->data != nullptr && m_vehicle->data->playerId == player->int1)) {
        UpdateElements();
    }
}
