/*
 * Turns button presses, or an input axis polled at physics steps, into a stabilisation routine on
 * the player's spaceship, with the sprite's alpha as feedback. Awake hooks the button and the
 * event, and OnDestroy removes both. Init runs when the main vehicle appears and records the ship
 * and the resting alpha that the press and release handlers use.
 */
#include "src/hud/controls/stabilizer.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/input.h"
#include "src/vehicles/air_sea/spaceship_controller.h"

void Stabilizer::Awake() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Stabilizer::Init}, 3);
    if (ui::UIItem* item = btnStabilize ? btnStabilize->GetComponent<ui::UIItem>() : nullptr) {
        item->OnDown.Add({this, &Stabilizer::OnStabilizerBtnDown});
        item->OnRelease.Add({this, &Stabilizer::OnStabilizerBtnUp});
    }
}

void Stabilizer::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Stabilizer::Init});
    if (ui::UIItem* item = btnStabilize ? btnStabilize->GetComponent<ui::UIItem>() : nullptr) {
        item->OnDown.Remove({this, &Stabilizer::OnStabilizerBtnDown});
        item->OnRelease.Remove({this, &Stabilizer::OnStabilizerBtnUp});
    }
}

void Stabilizer::Init(EventId /*id*/, EventInfo* /*info*/) {
    if (sprStabilize) initialSprStabilizeAlpha = sprStabilize->color().a;
    // The cast gives null for any other kind of vehicle; a press then only lights the sprite.
    myShip = dynamic_cast<SpaceshipController*>(BattleState::MyVehicle());
}

void Stabilizer::FixedUpdate() {
    if (Kroval::Input::GetAxis("Stabilization") > 0.0f) OnStabilizerBtnDown();
}

void Stabilizer::OnStabilizerBtnDown() {
    if (SpaceshipController* ship = myShip.Get()) ship->StartRoutine(ship->Stabilization());
    SetAlpha(1.0f);
}

void Stabilizer::OnStabilizerBtnUp() { SetAlpha(initialSprStabilizeAlpha); }

void Stabilizer::SetAlpha(float alpha) {
    ui::BaseSprite* sprite = sprStabilize.Get();
    if (sprite == nullptr) return;
    // Starting from the current colour keeps the sprite's tint, as only the alpha is replaced.
    engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

KR_COMPONENT(Stabilizer, KR_FIELD(sprStabilize), KR_FIELD(btnStabilize));
