/*
 * Slides two doors between closed and open positions that Start works out once from where they
 * stand. The trigger made there calls Open on entry and Close on exit, and both run the same Move
 * routine. inTransition admits one movement at a time, and Move clears it at the end. Either door
 * may be absent.
 */
#include "src/fx/scenery/gate_control.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/physics/sphere_collider.h"

KR_COMPONENT(GateControl, KR_FIELD(addTrigger), KR_FIELD(leftDoor), KR_FIELD(rightDoor), KR_FIELD(travelDistance),
             KR_FIELD(time), KR_FIELD(direction), KR_FIELD(soundfxOpen), KR_FIELD(soundfxClose));
KR_COMPONENT(GateTrigger, KR_FIELD(gate));

namespace {

constexpr float kTriggerRadius = 2.0f;

}  // namespace

void GateControl::Reset() {
    if (transform()->childCount() >= 1) leftDoor = transform()->GetChild(0);
    if (transform()->childCount() >= 2) rightDoor = transform()->GetChild(1);
}

void GateControl::Start() {
    // direction is local to the gate and is turned into world space here. The doors slide opposite
    // ways, so a travelDistance of 2.7 widens the gap by 5.4.
    const engine::Vector3 slide = transform()->TransformDirection(direction);
    if (leftDoor) {
        closedLeft = leftDoor->position();
        openLeft = leftDoor->position() - slide * travelDistance;
    }
    if (rightDoor) {
        openRight = rightDoor->position() + slide * travelDistance;
        closedRight = rightDoor->position();
    }
    if (!addTrigger) return;
    engine::GameObject* trigger = engine::GameObject::Create("Trigger");
    auto* sphere = trigger->AddComponent<physics::SphereCollider>();
    sphere->SetRadius(kTriggerRadius);
    sphere->SetIsTrigger(true);
    trigger->transform()->SetParent(transform(), true);
    // Set in world space, so the sphere's centre is one unit above the gate's origin however the
    // gate is turned.
    trigger->transform()->SetPosition(transform()->position() + engine::Vector3::up());
    trigger->AddComponent<GateTrigger>()->gate = this;
}

void GateControl::Open() {
    if (inTransition) return;
    // Set before the routine starts, so a second request in the same frame is refused as well.
    inTransition = true;
    StartRoutine(Move(true));
}

void GateControl::Close() {
    if (inTransition) return;
    inTransition = true;
    StartRoutine(Move(false));
}

engine::Routine GateControl::Move(bool opening) {
    float t = 0.0f;
    const audio::AudioClipPtr& clip = opening ? soundfxOpen : soundfxClose;
    if (auto* source = GetComponent<audio::AudioSource>(); source != nullptr && clip != nullptr) source->PlayOneShot(clip);
    const engine::Vector3 leftTarget = opening ? openLeft : closedLeft;
    const engine::Vector3 rightTarget = opening ? openRight : closedRight;
    // The loop ends only once t has passed 1, so its last pass has u and a at 1 and puts the doors
    // exactly on their targets. With time 1 and frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1 and
    // 1.25.
    while (t <= 1.0f) {
        t += engine::Time::deltaTime() / time;
        const float u = engine::Mathf::Clamp01(t);
        // An ease-in, ease-out curve: 0.25 gives about 0.156, 0.5 gives 0.5 and 1 gives 1.
        const float a = 3.0f * u * u - 2.0f * u * u * u;
        // Each step starts from where the door is now, so progress compounds: after passes with a
        // at 0.156 and 0.5, the door has covered about 0.58 of the way.
        if (leftDoor) leftDoor->SetPosition(engine::Vector3::Lerp(leftDoor->position(), leftTarget, a));
        if (rightDoor) rightDoor->SetPosition(engine::Vector3::Lerp(rightDoor->position(), rightTarget, a));
        co_yield engine::NextFrame{};
    }
    open = opening;
    inTransition = false;
}

void GateControl::RemoveChildren() {
    while (transform()->childCount() > 0) {
        // The loop needs the immediate form: childCount has to drop on each pass, or it would not
        // end.
        engine::Object::DestroyImmediate(transform()->GetChild(transform()->childCount() - 1)->gameObject());
    }
}

void GateTrigger::OnTriggerEnter(physics::Collider&) {
    if (gate) gate->Open();
}

void GateTrigger::OnTriggerExit(physics::Collider&) {
    if (gate) gate->Close();
}
