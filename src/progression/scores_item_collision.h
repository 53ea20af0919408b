// `ScoresItemCollision`: a leaderboard row's contact area. When another row's contact area starts
// to overlap it, `CollisionEnter` is raised with that area; the climb animation listens to it.
// A component of the row's trigger object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

class ScoresItemCollision : public engine::Behaviour {
public:
    engine::Event<ScoresItemCollision*> CollisionEnter;

    void OnTriggerEnter(physics::Collider& other) override;
};
