/*
 * Keeps scene object sets in step with the game mode; the first start and later mode events both
 * go through `UpdateObjects`, which asks `GameData` for the mode and ignores the event's payload.
 */
#include "src/battle/game_mode_objects_switcher.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"

KR_RECORD(GameModeObjectsSwitcher::DummyClass, KR_FIELD(gameMode), KR_FIELD(list));
KR_COMPONENT(GameModeObjectsSwitcher, KR_FIELD(objects));

void GameModeObjectsSwitcher::Awake() {
    // Subscribed before `Start`, so a mode change between the two is not missed.
    Dispatcher::Subscribe(EventId::GameModeChanged, {this, &GameModeObjectsSwitcher::OnGameModeChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void GameModeObjectsSwitcher::Start() { UpdateObjects(); }

void GameModeObjectsSwitcher::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::GameModeChanged, {this, &GameModeObjectsSwitcher::OnGameModeChanged});
}

void GameModeObjectsSwitcher::OnGameModeChanged(EventId /*id*/, EventInfo* /*info*/) { UpdateObjects(); }

void GameModeObjectsSwitcher::UpdateObjects() {
    for (const DummyClass& entry : objects) m_activity.Set(entry.list, GameData::IsMode(entry.gameMode));
}
