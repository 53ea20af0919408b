// `GameModeObjectsSwitcher`: a battle scene's sets of objects that belong to one game mode (a map's
// spawn-point sets, for instance): the sets of the current mode are shown and the others hidden when
// the scene starts and again on every `GameModeChanged` (priority 3). Lives with its scene object,
// subscribed from creation to destruction; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/data/game_settings.h"
#include "src/gui/widgets/objects_activity.h"

class EventInfo;

class GameModeObjectsSwitcher : public engine::Behaviour {
public:
    struct DummyClass {
        GameSettings::GameMode gameMode = GameSettings::GameMode::Unknown;
        std::vector<engine::Ref<engine::GameObject>> list;
    };

    std::vector<DummyClass> objects;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the sets of `GameData::Mode`, hides the rest, in the order of `objects`.
    void UpdateObjects();

private:
    void OnGameModeChanged(EventId id, EventInfo* info);

    ObjectsActivity m_activity;
};
