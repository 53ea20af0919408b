/*
 * Shows one record's keys and captures a replacement for one of them. A click sets the waiting
 * flag and notes the time, `Update` polls until a key or the timeout clears the flag, and
 * `UpdateElements` redraws labels, blinking and activators from that state. The row does not edit
 * its own bindings: a captured key goes to the panel, which changes the map and feeds fresh
 * records back through `Initialize`. The panel reads the same flag across its rows to keep a
 * second wait from starting.
 */
#include "src/hud/input/key_remap_item.h"

#include <algorithm>
#include <any>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/key_names.h"
#include "platform/input/keyboard_controller.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/text_lookup.h"
#include "src/gui/param_dict.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/tween_blink.h"
#include "src/hud/input/user_remap_keyboard.h"

KR_COMPONENT(KeyRemapItem, KR_FIELD(sizeBg), KR_FIELD(actionName), KR_FIELD(lblGeneralText), KR_FIELD(lblAlternativeText),
             KR_FIELD(tweener), KR_FIELD(commonActivator), KR_FIELD(itemsActivators));

namespace {

// The localized text of `key`, or `fallback` when the localization has none.
std::string TextOr(const std::string& key, const std::string& fallback) {
    std::string text = TextLookup::GetText(key);
    // A text equal to its key also counts as missing, so an untranslated "InputAction_Fire" shows
    // the fallback "Fire".
    return text.empty() || text == key ? fallback : text;
}

}  // namespace

std::string KeyRemapItem::Data::Name() const {
    std::string name = InputAction.type == input::ActionType::Button ? InputAction.name
                       : AxisContribution == input::AxisContribution::Negative ? InputAction.negativeDescriptiveName
                                                                                : InputAction.positiveDescriptiveName;
    // The name also forms the localization key: "Move Left" leads to "InputAction_MoveLeft".
    std::erase(name, ' ');
    return name;
}

const input::ActionElementMap* KeyRemapItem::Data::GetButtonActionElementMap(ButtonType type) const {
    const auto index = static_cast<std::size_t>(type);
    // The pointer leads into this record's own vector, so it must not be kept once the record is
    // reassigned. With a single binding, `Alternative` (1) is not below the size 1 and yields
    // null.
    return index < ActionElementMaps.size() ? &ActionElementMaps[index] : nullptr;
}

bool KeyRemapItem::IsDestroyed() const { return gameObject() == nullptr; }

engine::Vector2 KeyRemapItem::GetSize() const {
    if (!sizeBg) return {};
    const engine::Vector3 scale = sizeBg->transform()->localScale();
    // Only the background's local scale counts, not that of its parents: 200 by 40 at scale 0.5
    // gives 100 by 20.
    return {sizeBg->dimensions.x * scale.x, sizeBg->dimensions.y * scale.y};
}

engine::Transform* KeyRemapItem::MainTransform() { return transform(); }

void KeyRemapItem::Awake() {
    m_buttons.Bind(*transform(), "btnGeneral", {this, &KeyRemapItem::OnClickGeneralButton});
    m_buttons.Bind(*transform(), "btnAlternative", {this, &KeyRemapItem::OnClickAlternativeButton});
}

void KeyRemapItem::OnDestroy() { m_buttons.UnbindAll(); }

void KeyRemapItem::Initialize(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // The pointer form of `any_cast` yields null on a type mismatch instead of throwing, so a
        // wrong parameter leaves the former record in place.
        if (const auto* record = std::any_cast<Data>(&parameters[0])) data = *record;
    }
    if (parameters.size() > 1) {
        if (const auto* common = std::any_cast<ParamDict>(&parameters[1])) {
            if (UserRemapKeyboard* const* panel = common->Get<UserRemapKeyboard*>("parentPanel")) parentPanel = *panel;
        }
    }
    gameObject()->SetName(data.Name());
    UpdateElements();
}

ui::TextMesh* KeyRemapItem::LabelOf(Data::ButtonType type) const {
    return type == Data::ButtonType::General ? lblGeneralText.Get() : lblAlternativeText.Get();
}

void KeyRemapItem::UpdateElements() {
    if (actionName) actionName->SetText(TextOr(data.LocKey(), data.Name()));
    if (commonActivator) commonActivator->SetActivated(isRemapInProcess);
    for (const engine::Ref<ActivationScriptBase>& activator : itemsActivators) {
        if (activator) activator->SetActivated(false);
    }
    for (const Data::ButtonType type : {Data::ButtonType::General, Data::ButtonType::Alternative}) {
        ui::TextMesh* label = LabelOf(type);
        if (label == nullptr) continue;
        const input::ActionElementMap* binding = data.GetButtonActionElementMap(type);
        // A missing binding and one set to `None` look the same in the row: both show the empty
        // text.
        const auto key = binding != nullptr ? static_cast<engine::KeyCode>(binding->elementIndex) : engine::KeyCode::None;
        label->SetText(key == engine::KeyCode::None ? TextLookup::GetText("lblEmpty") : std::string(input::KeyCodeName(key)));
    }
    if (!isRemapInProcess) {
        if (tweener) tweener->Stop();
        return;
    }
    // Must follow the loop above, which has just written the old key into this label.
    if (ui::TextMesh* label = LabelOf(remapBtnType)) label->SetText("_");
    if (tweener && remapUiitem) {
        tweener->objectsToAnimate = {engine::Ref<engine::GameObject>(remapUiitem->gameObject())};
        tweener->Play();
    }
    const auto index = static_cast<std::size_t>(remapBtnType);
    if (index < itemsActivators.size() && itemsActivators[index]) itemsActivators[index]->SetActivated(true);
}

void KeyRemapItem::OnClickGeneralButton(ui::UIItem* button) { OnClickKeymapBtn(Data::ButtonType::General, button); }

void KeyRemapItem::OnClickAlternativeButton(ui::UIItem* button) { OnClickKeymapBtn(Data::ButtonType::Alternative, button); }

void KeyRemapItem::OnClickKeymapBtn(Data::ButtonType type, ui::UIItem* button) {
    // The panel's check covers this row too, so clicking its other button during a wait changes
    // nothing either.
    if (parentPanel != nullptr && parentPanel->IsAnyItemRemapInProcess()) return;
    isRemapInProcess = true;
    clickTime = engine::Time::realtimeSinceStartup();
    remapUiitem = button;
    remapBtnType = type;
    UpdateElements();
}

void KeyRemapItem::EndWaiting() {
    isRemapInProcess = false;
    UpdateElements();
}

void KeyRemapItem::Update() {
    if (!isRemapInProcess) return;
    // Tested before the poll, so a key arriving in the frame that ends the wait is not taken. A
    // click at 12.0 s times out at the first update from 17.0 s on.
    if (engine::Time::realtimeSinceStartup() - clickTime >= ASSIGMENT_TIMEOUT) {
        EndWaiting();
        return;
    }
    const std::optional<engine::KeyCode> key = input::KeyboardController::PollPressedKey();
    if (!key.has_value()) return;
    // Cleared before the panel is called: the rebuild re-enters this row's `Initialize`, which
    // would otherwise redraw it as still waiting.
    isRemapInProcess = false;
    // The panel rebuilds every row, this one included.
    if (parentPanel != nullptr) {
        parentPanel->Remap(data, remapBtnType, *key);
    } else {
        UpdateElements();
    }
}

// Left set, the flag would make the panel refuse clicks on its other rows.
void KeyRemapItem::OnDisable() { isRemapInProcess = false; }
