/*
 * Turns the scene's button and field lists into maps keyed by object name, which the static
 * operations search through the live instance. `Start` fills the maps, so a lookup by name before
 * it finds nothing and logs an error. Without an instance the operations do nothing and log
 * nothing.
 */
#include "src/gui/containers/panel_btns_switcher.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/scores_link.h"

KR_COMPONENT(PanelBtnsSwitcher, KR_FIELD(mainMenuWrapper), KR_FIELD(topPanelCover), KR_FIELD(hangarBtnsList),
             KR_FIELD(hangarFieldsList));

namespace {

// By the object's name; a repeated name keeps the later entry, logged.
template <class T>
void Index(const std::vector<engine::Ref<T>>& list, std::map<std::string, engine::Ref<T>>& map) {
    for (const engine::Ref<T>& entry : list) {
        if (!entry) continue;
        const std::string& name = entry->gameObject()->name();
        if (map.count(name) != 0) engine::Debug::LogError(fmt::format("PanelBtnsSwitcher: {0} is listed twice; the later one is used", name));
        map.insert_or_assign(name, entry);
    }
}

template <class T>
T* Find(const std::map<std::string, engine::Ref<T>>& map, const std::string& name) {
    const auto found = map.find(name);
    // An entry whose reference has become empty is reported like an unknown name.
    T* entry = found != map.end() ? found->second.Get() : nullptr;
    if (entry == nullptr) engine::Debug::LogError(fmt::format("PanelBtnsSwitcher: no button or field named {0}", name));
    return entry;
}

void SetCollider(const UIButton& button, bool active) {
    if (button.boxCollider) button.boxCollider->SetEnabled(active);
}

}  // namespace

void PanelBtnsSwitcher::Start() {
    Index(hangarBtnsList, m_hangarBtnsDict);
    Index(hangarFieldsList, m_hangarFieldsDict);
}

void PanelBtnsSwitcher::OnDestroy() {
    // Cleared only by its holder, so destroying an older instance leaves a newer one registered.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void PanelBtnsSwitcher::SetActiveBtn(const std::string& name, bool active) {
    const PanelBtnsSwitcher* switcher = Instance();
    const UIButton* button = switcher != nullptr ? Find(switcher->m_hangarBtnsDict, name) : nullptr;
    if (button == nullptr) return;
    SetCollider(*button, active);
    if (button->depthMask) button->depthMask->SetActive(active);
}

void PanelBtnsSwitcher::SetFieldVisibleThruBlackLayer(const std::string& name, bool visible) {
    const PanelBtnsSwitcher* switcher = Instance();
    const UIField* field = switcher != nullptr ? Find(switcher->m_hangarFieldsDict, name) : nullptr;
    if (field != nullptr && field->depthmask) field->depthmask->SetActive(visible);
}

// Walks the list, not the map, so buttons with repeated names are all switched and `Start` need
// not have run.
void PanelBtnsSwitcher::SetActiveAllBtns(bool active) {
    const PanelBtnsSwitcher* switcher = Instance();
    if (switcher == nullptr) return;
    for (const engine::Ref<UIButton>& button : switcher->hangarBtnsList) {
        if (button) SetCollider(*button, active);
    }
    const engine::Transform* arrow = UpwardLink<ScoresLink>::Get().ToggleArrow();
    const engine::Transform* box = arrow != nullptr ? arrow->parent() : nullptr;
    if (auto* collider = box != nullptr ? box->gameObject()->GetComponent<ui::HitBox>() : nullptr) collider->SetEnabled(active);
}

// The order matters: everyone gets the opposite state first, then the named button is set over it.
// With `active` true all touch areas go off and this one comes back on; with false all go on and
// this one goes off. The depth mask changes for the named button alone.
void PanelBtnsSwitcher::SetActiveJustThisBtn(const std::string& name, bool active) {
    SetActiveAllBtns(!active);
    SetActiveBtn(name, active);
}
