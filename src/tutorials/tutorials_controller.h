// `TutorialsController`: the hangar tutorials' sequence. On `AfterHangarInit`, on every
// `TutorialCompleted` and after the licence is accepted it builds the steps of the current
// tutorial into a group object of its own (once per tutorial), enters the tutorial battle for a
// brand-new player, and marks the purchase tutorials done on `CamouflageBought`, `ModuleBought`,
// `ModuleReceived`, `VehicleBought` and `ConsumableBought` (priority 3) whether a step shows or not.
// Sends `TutorialsInitialized`, `TutorialStarted` and `TutorialCompleted`. A component of the
// hangar scenes; the battle flow also puts one into the tutorial battle, where it stays idle.
// One per scene at most; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "src/core/event_id.h"
#include "src/gui/pages/main_menu_buttons.h"

class EventInfo;

class TutorialsController : public engine::Behaviour {
public:
    bool isBattleTutorialOn = true;
    bool isHangarTutorialOn = true;
    // Left unset in a scene whose main menu comes from a template: the scene's buttons are taken.
    engine::Ref<MainMenuButtons> mainMenuButtons;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> tutorialGroups;
    engine::Ref<engine::GameObject> wrapperSuperWeapon;

    // The live one, or null.
    static TutorialsController* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Starts a build sequence for the current tutorial once the licence is accepted.
    void Init(EventId id = EventId::AfterHangarInit, EventInfo* info = nullptr);
    // A clone of the holder under `group` carrying a new step of class T.
    template <class T>
    static T* InstantiateTutorial(const engine::ObjectTemplate& holderTemplate, engine::GameObject& group) {
        engine::GameObject* clone = engine::Instantiate(holderTemplate);
        T* step = clone->AddComponent<T>();
        clone->transform()->SetParent(group.transform(), true);
        return step;
    }
    engine::Routine GoToFirstMap();
    // Destroys the group of tutorial `index`, if it is built.
    void DestroyGroup(std::int32_t index);
    MainMenuButtons* Buttons() const;

    static void OnCamoBought(EventId, EventInfo*);
    static void OnModuleBought(EventId, EventInfo*);
    static void OnModuleReceived(EventId, EventInfo*);
    static void OnVehicleBought(EventId, EventInfo*);
    static void OnConsumableBought(EventId, EventInfo*);
    void OnMoneyCahnge(EventId, EventInfo*);

private:
    engine::Routine BuildSequence();
    bool GroupExists(std::int32_t index) const;
    engine::GameObject& NewGroup(std::int32_t index);
    void Subscribe(bool subscribe);
    void GiveFirstBattleConsumable();
};
