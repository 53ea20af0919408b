// `BattleInterfaceBattlePage`: the layout editor inside the battle's settings. It makes the
// editable copy of the controls from `battleInterfacePrefab`, applies the layout the hangar left in
// `ProfileInfo.battleInterfaceAgents` to the copy and to the real controls (paired by position in
// the lists), and saves, discards or resets changes; leaving with changes asks whether to save.
// Hidden while the stat table is shown. Handles `OnStatTableChangeVisibility` (priority 3, creation
// to destruction). A component of the battle interface; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/pages/message_box.h"

namespace ui {
class UIItem;
}
class BattleInterfaceAgent;
class BattleInterfacePrefabHolder;
class EventInfo;

class BattleInterfaceBattlePage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<engine::Transform> TransformInstance;
    std::shared_ptr<engine::ObjectTemplate> battleInterfacePrefab;
    engine::Ref<ui::UIItem> btnBack;
    engine::Ref<ui::UIItem> btnSave;
    engine::Ref<ui::UIItem> btnReset;
    engine::Ref<ui::UIItem> btnOpenBattleInterfacePage;
    engine::Ref<engine::GameObject> controls;
    // The real controls, in the order of the copy's elements.
    std::vector<engine::Ref<BattleInterfaceAgent>> agentsFromControls;

    BattleInterfacePrefabHolder* Holder() const { return battleInterfacePrefabHolder.Get(); }

    void OnBack();
    void OnSave();
    void OnReset();
    void SaveChangesQuestion(MessageBox::Answer answer);
    void SilentlySave();
    void SilentlyReset(MessageBox::Answer answer);
    void OnBattleInterfaceBtnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCopy(bool shown);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);

    engine::Ref<BattleInterfacePrefabHolder> battleInterfacePrefabHolder;
};
