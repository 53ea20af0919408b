/*
 * Remembers the requested state for State() and has the base class apply it to the scene's
 * records.
 */
#include "src/social/player_state_visualizer.h"

#include "platform/engine/component_registry.h"

KR_RECORD(VisualStateOfPlayer, KR_FIELD(states), KR_FIELD(gameObjectsToSetActive));
KR_COMPONENT(PlayerStateVisualizer, KR_FIELD(States));

void PlayerStateVisualizer::SetState(PlayerVisualState state) {
    playerState = state;
    StateVisualizer::SetState(state, States);
}
