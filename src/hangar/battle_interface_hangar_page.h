// `BattleInterfaceHangarPage`: the hangar page "BattleInterfacePage", the layout editor outside the
// battle. It makes the editable copy of the controls from `battleInterfacePrefab`, applies the
// stored layout to it by id at its first frame and stores it back at once in the template's order,
// then saves, discards or resets changes; leaving with changes asks whether to save. Its wrapper is
// set in the scene, and the page base's own wake-up (wrapper look-up, events, window data) is not
// run for it. A component of the page; main thread only.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/gui/pages/message_box.h"
#include "src/hangar/hangar_page.h"

namespace ui {
class UIItem;
}
class BattleInterfacePrefabHolder;

class BattleInterfaceHangarPage : public HangarPage {
public:
    using HangarPage::wrapper;
    engine::Ref<engine::Transform> TransformInstance;
    std::shared_ptr<engine::ObjectTemplate> battleInterfacePrefab;
    engine::Ref<ui::UIItem> btnOK;
    engine::Ref<ui::UIItem> btnSave;
    engine::Ref<ui::UIItem> btnReset;

    BattleInterfacePrefabHolder* Holder() const { return battleInterfacePrefabHolder.Get(); }

    void OnBack();
    void OnSave();
    void OnReset();
    void SaveChangesQuestion(MessageBox::Answer answer);
    void SilentlySave();
    void SilentlyReset(MessageBox::Answer answer);
    // The copy follows the page's wrapper.
    void OnActiveStateChanged(bool active);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<BattleInterfacePrefabHolder> battleInterfacePrefabHolder;
};
