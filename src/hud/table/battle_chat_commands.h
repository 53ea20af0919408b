// `BattleChatCommands`: the quick command panel of the battle, a battle interface module shown and
// hidden as its wrapper. Each show and hide is announced with `OnBattleChatCommandsChangeVisibility`.
// One per battle interface, reached through `Instance`; main thread only.
#pragma once

#include <cstdint>

#include "src/gui/widgets/interface_module_base.h"

class BattleChatCommands : public InterfaceModuleBase {
public:
    // The quick commands; `Killing` marks the kill messages of the chat panel and is no command.
    enum class Id : std::int32_t {
        Attack = 0,
        Affirmative = 1,
        HelpMe = 2,
        NotInterfere = 3,
        Negative = 4,
        Thanks = 5,
        Killing = 6,
    };

    // The live one, or null.
    static BattleChatCommands* Instance();
    // A panel exists and its module is active.
    static bool OnScreen();

    // Sends `OnBattleChatCommandsChangeVisibility` with the panel's new state.
    void AfterStateChange() override;

    void Awake() override;
    void OnDestroy() override;
};
