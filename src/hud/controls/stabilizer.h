// `Stabilizer`: the space title's stabiliser button. A press (or the input axis "Stabilization"
// above 0 at a physics step) starts the own spaceship's levelling and lights the button's sprite;
// a release of the button restores the sprite's alpha. Handles `MainTankAppeared` (priority 3,
// from creation to destruction). A component of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class SpaceshipController;
namespace ui {
class BaseSprite;
}

class Stabilizer : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprStabilize;
    engine::Ref<engine::GameObject> btnStabilize;

    void OnStabilizerBtnDown();
    void OnStabilizerBtnUp();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Init(EventId id, EventInfo* info);
    void SetAlpha(float alpha);

    float initialSprStabilizeAlpha = 1.0f;
    engine::Ref<SpaceshipController> myShip;
};
