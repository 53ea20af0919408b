// `GateControl`: a sliding gate whose two doors (by default its first two children) open when
// anything enters a sphere around it and close when anything leaves. A request during a movement
// is dropped. `GateTrigger` sits on the sphere the gate makes at start and drives the gate.
// Components; main thread only.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class GateControl : public engine::Behaviour {
public:
    // Takes the first two children as the doors, as the editor's reset does.
    void Reset();
    // Works out the doors' positions and makes the trigger.
    void Start() override;
    void Open();
    void Close();
    // Destroys every object under the gate now.
    void RemoveChildren();

    bool addTrigger = true;
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    float travelDistance = 2.7f;
    float time = 1.0f;
    engine::Vector3 direction{0.0f, 1.0f, 0.0f};
    engine::Vector3 closedLeft;
    engine::Vector3 closedRight;
    engine::Vector3 openLeft;
    engine::Vector3 openRight;
    bool open = false;
    bool inTransition = false;
    audio::AudioClipPtr soundfxOpen;
    audio::AudioClipPtr soundfxClose;

private:
    engine::Routine Move(bool opening);
};

class GateTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    engine::Ref<GateControl> gate;
};
