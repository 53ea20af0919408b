// `BattleSettings`: the battle's settings window; it is on screen while its object is active. One
// per battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class BattleSettings : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleSettings* Instance();
    // False without a window.
    static bool OnScreen();

    void Awake() override;
    void OnDestroy() override;
};
