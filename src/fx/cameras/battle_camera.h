// `BattleCamera`: the battle scene's camera rig. It notes where it stood when it woke, so that the
// final table can show the map from there again. One per battle scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

class BattleCamera : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleCamera* Instance();

    // Back to the place and rotation it woke with.
    void ReturnToStart();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
};
