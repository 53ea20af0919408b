// `BattleChatCommands`: the quick command panel of the battle, a battle interface module shown and
// hidden as its wrapper. A chosen command goes as `BattleChatCommand` to every human player of the
// own team (deathmatch: every human player), the sender included, at most once per command
// interval. The panel closes when the stat table, a message box, the bonus notice or the battle
// settings show, and each show and hide is announced with `OnBattleChatCommandsChangeVisibility`.
// Its command buttons carry a `BattleChatCommandItem` and a clickable item under the panel. One per
// battle interface, reached through `Instance`; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/ref.h"
#include "src/gui/widgets/interface_module_base.h"

namespace ui {
class UIItem;
}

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

    // The HUD button that opens the panel.
    engine::Ref<ui::UIItem> btnOpenCommands;

    // The live one, or null.
    static BattleChatCommands* Instance();
    // A panel exists and its module is active.
    static bool OnScreen();

    // True once the command interval has passed since the last command, and before the first.
    bool CanSend() const;
    // The open button's handler: toggles the panel while a command may be sent.
    void OpenChatCommands();
    // A command button's handler: sends its command as the own player and closes the panel; nothing
    // without the own vehicle.
    void OnCommandClick(ui::UIItem* button);
    void SendChatMessage(std::int32_t senderId, Id command);

    // Sends `OnBattleChatCommandsChangeVisibility` with the panel's new state.
    void AfterStateChange() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnOtherShown(EventId id, EventInfo* info);
    void BindButtons(bool bind);

    // Real time since start-up of the last command sent.
    std::optional<float> lastCommandSendTime;
};

// The command of one button of the panel.
class BattleChatCommandItem : public engine::Behaviour {
public:
    BattleChatCommands::Id id = BattleChatCommands::Id::Attack;
};
