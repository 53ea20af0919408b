/*
 * Turns two dispatcher events into clips on the model's animation player. Awake finds the tank and
 * the player and subscribes; both handlers drop events that name another vehicle and end in
 * PlayClip, which ignores a null clip. PlayClip also stores the end time that IsPlaying compares
 * with the clock, and that is what holds back the body sway.
 */
#include "src/vehicles/parts/tank_animation_controller.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/tanks/tank_controller.h"

void TankAnimationController::Awake() {
    tankController = gameObject()->GetComponent<TankController>();
    animation = gameObject()->GetComponent<engine::Animation>();
    Dispatcher::Subscribe(EventId::EngineStateChanged, {this, &TankAnimationController::OnEngineStateChanged}, 3);
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &TankAnimationController::OnStartBurstFire}, 3);
}

// Mirrors the two subscriptions of Awake with the same object and method pairs, so the dispatcher
// does not go on calling a destroyed component.
void TankAnimationController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::EngineStateChanged, {this, &TankAnimationController::OnEngineStateChanged});
    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &TankAnimationController::OnStartBurstFire});
}

bool TankAnimationController::IsPlaying() const { return engine::Time::time() < lastClipEnds; }

engine::AnimationClipPtr TankAnimationController::ChooseAnimationClip(EngineState state) const {
    if (GameData::IsGame(Game::Ugrastan)) return nullptr;
    // Braking while reversing pushes the vehicle the same way as accelerating forward, so the two
    // share a clip; the opposite pair shares the other.
    switch (state) {
        case EngineState::ForwardAcceleration:
        case EngineState::BackwardBrake: return startClip;
        case EngineState::BackwardAcceleration:
        case EngineState::ForwardBrake: return stopClip;
        default: return nullptr;
    }
}

bool TankAnimationController::NamesThisVehicle(const EventInfo* info) const {
    // The cast gives null for a null event or another payload type, and the static cast in
    // OnEngineStateChanged relies on this check having passed.
    const auto* named = dynamic_cast<const EventInfo_II*>(info);
    const TankController* tank = tankController.Get();
    return named != nullptr && tank != nullptr && tank->data != nullptr && named->int1 == tank->data->playerId;
}

void TankAnimationController::OnEngineStateChanged(EventId /*id*/, EventInfo* info) {
    TankController* tank = tankController.Get();
    if (tank == nullptr || !tank->IsMain() || !NamesThisVehicle(info)) return;
    PlayClip(ChooseAnimationClip(static_cast<EngineState>(static_cast<const EventInfo_II*>(info)->int2)));
}

void TankAnimationController::OnStartBurstFire(EventId /*id*/, EventInfo* info) {
    TankController* tank = tankController.Get();
    if (tank == nullptr || !NamesThisVehicle(info)) return;
    // Other vehicles show their shots too, but not at low quality or below.
    if (tank->IsMain() || Settings::GraphicsLevel() > GraphicsLevel::lowQuality) PlayClip(shotClip);
}

void TankAnimationController::PlayClip(const engine::AnimationClipPtr& clip) {
    engine::Animation* player = animation.Get();
    if (clip == nullptr || player == nullptr) return;
    // CrossFade finds clips by name, so a clip the player does not know yet is added first.
    if ((*player)[clip->name()] == nullptr) player->AddClip(clip, clip->name());
    // A clip still running is neither restarted nor extended: lastClipEnds keeps its earlier
    // value.
    if (player->IsPlaying(clip->name())) return;
    player->CrossFade(clip->name(), FADE_LENGTH);
    lastClipEnds = engine::Time::time() + clip->length();
}

KR_COMPONENT(TankAnimationController, KR_FIELD(shotClip), KR_FIELD(startClip), KR_FIELD(stopClip));
