/*
 * Remembers the clan's state and has the base class apply it to the scene's records in States.
 */
#include "src/social/clan_state_visualizer.h"

#include "platform/engine/component_registry.h"

KR_RECORD(VisualStateOfClan, KR_FIELD(states), KR_FIELD(gameObjectsToSetActive));
KR_COMPONENT(ClanStateVisualizer, KR_FIELD(States));

void ClanStateVisualizer::SetState(ClanVisualState state) {
    clanState = state;
    StateVisualizer::SetState(state, States);
}
