// The layout editor's elements that exist only with or only without touch controls:
// `BattleInterfaceSwitchInterFaceButtons` shows one of its two lists each time it is switched on;
// `BattleInterfaceDestroySelfWhenNonTouchIface` removes its object on a device without touch.
// Components of the editor's copy; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class BattleInterfaceAgent;

class BattleInterfaceSwitchInterFaceButtons : public engine::Behaviour {
public:
    std::vector<engine::Ref<BattleInterfaceAgent>> ObjectsForTouchIface;
    std::vector<engine::Ref<BattleInterfaceAgent>> ObjectsForNonTouchIface;

    void OnEnable() override;
};

class BattleInterfaceDestroySelfWhenNonTouchIface : public engine::Behaviour {
public:
    void Awake() override;
};
