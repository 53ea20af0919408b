/*
 * Queues the mine's animation clips on each enabling and tilts it back upright frame by frame.
 */
#include "src/vehicles/air_sea/air_mine_yvh.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void AirMineYVH::Awake() { animation = gameObject()->GetComponent<engine::Animation>(); }

void AirMineYVH::OnEnable() {
    // Looks again in case `Awake` found no animation; without one, nothing is queued.
    if (!animation) animation = gameObject()->GetComponent<engine::Animation>();
    engine::Animation* clipsPlayer = animation.Get();
    if (clipsPlayer == nullptr) return;
    clips.clear();
    for (const auto& state : clipsPlayer->states()) clips.push_back(state->clip());
    for (const engine::AnimationClipPtr& clip : clips) clipsPlayer->PlayQueued(clip->name());
}

void AirMineYVH::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 up = t->up();
    if (engine::Vector3::Angle(up, engine::Vector3::up()) <= UPRIGHT_TOLERANCE) return;
    // Moves the tip of the up vector, not an angle: a 0.02 s frame shifts it by at most 0.02.
    const engine::Vector3 righted =
        engine::Vector3::MoveTowards(up, engine::Vector3::up(), STABILIZATION_SPEED * engine::Time::deltaTime());
    // Applied on the left, in world space, so the correction only tips the mine and adds no spin
    // about its own up axis.
    t->SetRotation(engine::Quaternion::FromToRotation(up, righted) * t->rotation());
}

KR_COMPONENT(AirMineYVH);
