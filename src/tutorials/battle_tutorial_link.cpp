#include "src/tutorials/battle_tutorial_link.h"

#include "platform/engine/game_object.h"
#include "src/tutorials/tutorials_controller.h"

void BattleTutorialLink::AddController(engine::GameObject& object) { object.AddComponent<TutorialsController>(); }
