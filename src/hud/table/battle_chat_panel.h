// `BattleChatPanel`: the short list of battle messages on the battle screen: the quick commands of
// the own team (deathmatch: of all players) and a kill message (killer, weapon icon, victim) for
// every vehicle destroyed in the room; at most `battleChatPanelItemsMaxCount`, newest first, each for
// `battleChatPanelItemLiveTime` seconds of real time. A battle interface module, hidden while the
// stat table, a message box, the battle settings or the quick commands are shown and after the
// battle's end. Handles `OnStatTableChangeVisibility`, `MessageBoxChangeVisibility`,
// `OnBattleChatCommandsChangeVisibility`, `OnBattleSettingsChangeVisibility`, `BattleEnd`,
// `BattleChatCommand` and `TankKilled` (priority 3, from creation to destruction). Its
// `BattleChatPanelItem` slots are made from the item template. One per battle scene, reached through
// `Instance`; main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/battle_state/shell_type.h"
#include "src/gui/widgets/interface_module_base.h"
#include "src/hud/table/battle_chat_panel_item_data.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine
namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

// One message slot of the panel.
class BattleChatPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::BaseSprite> sprFlag;
    engine::Ref<ui::BaseSprite> sprIcon;
    engine::Ref<ui::TextMesh> lblPlayerNick;
    engine::Ref<ui::TextMesh> lblMessage;
    engine::Color myNickColor = engine::Color::white();
    engine::Color friendNickColor = engine::Color::white();
    engine::Color enemyNickColor = engine::Color::white();
    engine::Color normalChatMessageColor = engine::Color::white();

    void Setup(const std::shared_ptr<BattleChatPanelItemData>& message);
    void SetActive(bool active);
    const std::shared_ptr<BattleChatPanelItemData>& Data() const { return data; }

    // Switches an expired message off.
    void Update() override;

private:
    engine::Color NickColor(std::int32_t playerId) const;

    std::shared_ptr<BattleChatPanelItemData> data;
};

class BattleChatPanel : public InterfaceModuleBase {
public:
    struct ShellData {
        ShellType shellType = ShellType::Usual;
        std::string spriteName;
    };

    engine::Ref<engine::Transform> itemsParent;
    std::shared_ptr<engine::ObjectTemplate> itemTemplate;
    bool itemsDirection = true;
    float itemHeight = 60.0f;
    float distanceBetweenItems = 10.0f;
    std::vector<ShellData> shellsData;

    static BattleChatPanel* Instance();
    static bool OnScreen();

    void AddItem(std::shared_ptr<BattleChatPanelItemData> message);
    const ShellData* GetShellData(ShellType shellType) const;
    BattleChatPanelItem* Slot(int index) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void RecomputeVisibility(EventId id, EventInfo* info);
    void OnBattleChatCommand(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void Subscribe(bool subscribe);

    std::map<int, engine::Ref<BattleChatPanelItem>> itemsDic;
    std::vector<std::shared_ptr<BattleChatPanelItemData>> itemsData;
    std::map<ShellType, ShellData> shellsDataDic;
};
