// `Module_TeamCount`: the two team scores of a team battle on the battle screen, shown from the own
// vehicle's entry in team battles only (and, with `hideIfStatTableAppears`, hidden while the stat
// table is shown). Subscribes `TeamScoreChanged`, `MainTankAppeared` and `OnStatTableChangeVisibility`
// (priority 3) before its first frame, once the battle lesson is done. A module of the battle
// interface; main thread only.
#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "src/gui/widgets/interface_module_base.h"

namespace ui {
class TextMesh;
}

class Module_TeamCount : public InterfaceModuleBase {
public:
    std::vector<engine::Ref<ui::TextMesh>> ourTeamCountLabels;
    std::vector<engine::Ref<ui::TextMesh>> enemyTeamCountLabels;
    bool hideIfStatTableAppears = false;

    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(EventId id = EventId::TeamScoreChanged, EventInfo* info = nullptr);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);

    bool subscribed = false;
    bool tableSubscribed = false;
};
