// `KeyRemapItem`: one row of the key remapping panel: an action (or one way of an axis action)
// with its general and alternative key. Clicking a key button makes the row wait for a key (at
// most one row of the panel at a time); the first keyboard key pressed is handed to the panel's
// `Remap`, while 5 s of real time or the row's deactivation end the wait unchanged. Made and
// re-initialised in place by the panel's `Factory`; its key buttons are the clickable items named
// "btnGeneral" and "btnAlternative" under it. A component of the row; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/input/controller_map.h"
#include "platform/input/input_action.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/pages/page_buttons.h"

namespace ui {
class SlicedSprite;
class TextMesh;
class UIItem;
}  // namespace ui
class ActivationScriptBase;
class TweenBlink;
class UserRemapKeyboard;

class KeyRemapItem : public engine::Behaviour, public IItem {
public:
    static constexpr float ASSIGMENT_TIMEOUT = 5.0f;

    struct Data {
        enum class ButtonType : std::int32_t { General = 0, Alternative = 1 };

        // The place of the row's action in the panel's action list (shared by an axis's two rows).
        std::int32_t Index = 0;
        input::InputAction InputAction;
        input::AxisContribution AxisContribution = input::AxisContribution::Positive;
        // The bindings of this action and pole in the edited map, in map order.
        std::vector<input::ActionElementMap> ActionElementMaps;

        // The action's name, or the way's name for an axis action, without spaces.
        std::string Name() const;
        std::string LocKey() const { return "InputAction_" + Name(); }
        const input::ActionElementMap* GetButtonActionElementMap(ButtonType type) const;
    };

    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::TextMesh> actionName;
    engine::Ref<ui::TextMesh> lblGeneralText;
    engine::Ref<ui::TextMesh> lblAlternativeText;
    engine::Ref<TweenBlink> tweener;
    engine::Ref<ActivationScriptBase> commonActivator;
    std::vector<engine::Ref<ActivationScriptBase>> itemsActivators;

    bool IsRemapInProcess() const { return isRemapInProcess; }
    const Data& GetData() const { return data; }
    void OnClickGeneralButton(ui::UIItem* button);
    void OnClickAlternativeButton(ui::UIItem* button);

    bool IsDestroyed() const override;
    engine::Vector2 GetSize() const override;
    // {row record, ParamDict with "parentPanel"}.
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override { return std::to_string(data.Index); }
    engine::Transform* MainTransform() override;
    void UpdateElements() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClickKeymapBtn(Data::ButtonType type, ui::UIItem* button);
    void EndWaiting();
    ui::TextMesh* LabelOf(Data::ButtonType type) const;

    bool isRemapInProcess = false;
    UserRemapKeyboard* parentPanel = nullptr;
    float clickTime = 0.0f;
    engine::Ref<ui::UIItem> remapUiitem;
    Data::ButtonType remapBtnType = Data::ButtonType::General;
    Data data;
    PageButtons m_buttons;
};
