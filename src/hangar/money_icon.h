// `MoneyIcon`: a currency icon that shows its gold or its silver object. A component of the
// hangar's interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class MoneyIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goGoldIcon;    // optional
    engine::Ref<engine::GameObject> goSilverIcon;  // optional
    bool isGold = false;

    bool IsGold() const { return isGold; }
    // A different value switches the icons.
    void SetIsGold(bool value);

    void Start() override { SwitchIcons(); }

private:
    void SwitchIcons();
};
