/*
 * Moves a position through `m_showPanels`, the list of indices into `panels` that are not hidden;
 * `m_currentPanelIndex` counts in that list, not in `panels`. A change runs in three steps:
 * `BeforePanelChange` shows again what the current panel hid, the position or the list changes,
 * and `AfterPanelChanged` applies the new panel and calls the listener. The first step finds the
 * old panel through the position, so it has to run before the change. Switches also act on one
 * another: `isAdvancedPanelHided` marks a switch whose advanced panel another switch has turned
 * off.
 */
#include "src/gui/containers/panel_switch.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/containers/interface_sound_link.h"
#include "src/gui/containers/scores_link.h"
#include "src/gui/containers/title_label_link.h"

KR_RECORD(PanelSwitch::PanelOpts, KR_FIELD(key), KR_FIELD(plainLabel), KR_FIELD(localeLabelKey), KR_FIELD(secondLabel),
          KR_FIELD(hideOnOpen), KR_FIELD(hideAdvancedPanelsOnOpen), KR_FIELD(isHidden));
KR_RECORD(PanelSwitch::AdvancedPanelOpts, KR_FIELD(panel), KR_FIELD(label));
KR_RECORD(PanelSwitch::PanelButton, KR_FIELD(button), KR_FIELD(sprite), KR_FIELD(useColorsForStateControl),
          KR_FIELD(colorEnabled), KR_FIELD(colorDisabled), KR_FIELD(activatedScript));
KR_COMPONENT(PanelSwitch, KR_FIELD(buttonNext), KR_FIELD(buttonPrevious), KR_FIELD(panelLabel), KR_FIELD(clickSound),
             KR_FIELD(initialPanelIndex), KR_FIELD(panels), KR_FIELD(advancedPanel), KR_FIELD(areaForSwipeControl),
             KR_FIELD(inverseSwipe));

namespace {

const TitleLabelLink& Labels() { return UpwardLink<TitleLabelLink>::Get(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetLabelObjectActive(const engine::Ref<engine::Component>& label, bool active) {
    if (label) label->gameObject()->SetActive(active);
}

// Writes to the text mesh directly, without the label agent; an object with no text mesh is left
// alone.
void SetLabelText(const engine::Ref<engine::Component>& label, const std::string& text) {
    if (!label) return;
    if (auto* mesh = label->gameObject()->GetComponent<ui::TextMesh>()) mesh->SetText(text);
}

}  // namespace

// Picks one of three ways to show the state: colours first, then the activation script, then
// switching the object itself. With colours the object stays active even when disabled, so the
// click handlers check for the ends of the row themselves.
void PanelSwitch::PanelButton::SetEnabled(bool enabled) {
    if (useColorsForStateControl) {
        if (!sprite && button) sprite = button->gameObject()->GetComponent<ui::BaseSprite>();
        if (button) button->gameObject()->SetActive(true);
        if (sprite) sprite->SetColor(enabled ? colorEnabled : colorDisabled);
    } else if (activatedScript) {
        activatedScript->SetActivated(enabled);
    } else if (button) {
        button->gameObject()->SetActive(enabled);
    }
}

void PanelSwitch::Awake() {
    PanelsInit();
    if (buttonNext.button) buttonNext.button->OnClick.Add({this, &PanelSwitch::ButtonNextClicked});
    if (buttonPrevious.button) buttonPrevious.button->OnClick.Add({this, &PanelSwitch::ButtonPreviousClicked});
    if (panelLabel) Labels().SetParameter(*panelLabel, "");
    if (areaForSwipeControl) {
        areaForSwipeControl->OnScroll.Add({this, &PanelSwitch::OnSwipeAreaScroll});
        if (ui::UIItem* background = areaForSwipeControl->backgroundUIItem.Get()) {
            background->OnDown.Add({this, &PanelSwitch::OnSwipeAreaDown});
            background->OnRelease.Add({this, &PanelSwitch::OnSwipeAreaRelease});
        }
    }
    // Kept in a field so that `OnDestroy` can remove the handler from the same layout.
    m_ownLayout = gameObject()->GetComponent<ui::UILayout>();
    if (m_ownLayout) m_ownLayout->OnReshape.Add({this, &PanelSwitch::OnOwnLayoutReshape});
}

void PanelSwitch::OnDestroy() {
    if (buttonNext.button) buttonNext.button->OnClick.Remove({this, &PanelSwitch::ButtonNextClicked});
    if (buttonPrevious.button) buttonPrevious.button->OnClick.Remove({this, &PanelSwitch::ButtonPreviousClicked});
    if (areaForSwipeControl) {
        areaForSwipeControl->OnScroll.Remove({this, &PanelSwitch::OnSwipeAreaScroll});
        if (ui::UIItem* background = areaForSwipeControl->backgroundUIItem.Get()) {
            background->OnDown.Remove({this, &PanelSwitch::OnSwipeAreaDown});
            background->OnRelease.Remove({this, &PanelSwitch::OnSwipeAreaRelease});
        }
    }
    if (m_ownLayout) m_ownLayout->OnReshape.Remove({this, &PanelSwitch::OnOwnLayoutReshape});
}

// Runs once, on whichever comes first: `Awake` or a call that needs the list, such as another
// switch asking for `CurrentPanel`. A second run would append every index again. With four panels
// and panel 1 hidden the list is {0, 2, 3}, and an `initialPanelIndex` of 2 becomes position 1.
void PanelSwitch::PanelsInit() {
    if (m_isPanelsInit) return;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        if (!panels[static_cast<std::size_t>(i)].isHidden) m_showPanels.push_back(i);
    }
    m_currentPanelIndex = PositionOf(initialPanelIndex);
    m_isPanelsInit = true;
}

// Turns an index in `panels` into a position in the visible list; a hidden or unknown index gives
// 0, the first visible panel.
int PanelSwitch::PositionOf(int panelIndex) const {
    const auto found = std::find(m_showPanels.begin(), m_showPanels.end(), panelIndex);
    return found != m_showPanels.end() ? static_cast<int>(found - m_showPanels.begin()) : 0;
}

// False for an empty list even though the position is then 0, so test this before using the
// position as an index.
bool PanelSwitch::HasCurrent() const {
    return m_currentPanelIndex >= 0 && m_currentPanelIndex < static_cast<int>(m_showPanels.size());
}

// Not const because it may build the visible list first. The pointer leads into `panels` and holds
// only while that vector is not resized.
const PanelSwitch::PanelOpts* PanelSwitch::CurrentPanel() {
    PanelsInit();
    return HasCurrent() ? &panels[static_cast<std::size_t>(m_showPanels[static_cast<std::size_t>(m_currentPanelIndex)])] : nullptr;
}

// Returns the first panel with this key, hidden or not.
PanelSwitch::PanelOpts* PanelSwitch::FindPanel(const std::string& key) {
    const auto found = std::find_if(panels.begin(), panels.end(), [&key](const PanelOpts& panel) { return panel.key == key; });
    return found != panels.end() ? &*found : nullptr;
}

void PanelSwitch::ButtonNextClicked() {
    if (m_currentPanelIndex < static_cast<int>(m_showPanels.size()) - 1) Step(1);
}

void PanelSwitch::ButtonPreviousClicked() {
    if (m_currentPanelIndex > 0 && HasCurrent()) Step(-1);
}

// Does no range check; the two click handlers make sure that a neighbour exists.
void PanelSwitch::Step(int by) {
    BeforePanelChange(true);
    m_currentPanelIndex += by;
    AfterPanelChanged();
}

// Undoes the current panel's effects, both on its own objects and on the other switches it acted
// on.
void PanelSwitch::BeforePanelChange(bool withSound) {
    const PanelOpts* current = CurrentPanel();
    if (current == nullptr) return;
    for (const engine::Ref<engine::GameObject>& object : current->hideOnOpen) {
        // Our advanced panel stays off while another switch is holding it off, even if the panel
        // being left had hidden it too.
        if (!object || (isAdvancedPanelHided && object == advancedPanel.panel)) continue;
        object->SetActive(true);
    }
    for (const engine::Ref<PanelSwitch>& other : current->hideAdvancedPanelsOnOpen) {
        if (!other) continue;
        other->isAdvancedPanelHided = false;
        const PanelOpts* otherCurrent = other->CurrentPanel();
        // The other switch's own current panel may also hide its advanced panel. In that case only
        // the hold is released, and the panel stays off.
        const bool hiddenThere = otherCurrent != nullptr && other->advancedPanel.panel &&
                                 std::find(otherCurrent->hideOnOpen.begin(), otherCurrent->hideOnOpen.end(),
                                           other->advancedPanel.panel) != otherCurrent->hideOnOpen.end();
        if (hiddenThere) continue;
        SetActive(other->advancedPanel.panel, true);
        SetLabelObjectActive(other->panelLabel, false);
    }
    if (withSound && clickSound) UpwardLink<InterfaceSoundLink>::Get().PlayClip(clickSound);
}

// With no current panel, only the buttons are updated: nothing is hidden and the listener is not
// called.
void PanelSwitch::AfterPanelChanged() {
    const PanelOpts* current = CurrentPanel();
    if (current == nullptr) {
        SetButtonsActiveState();
        return;
    }
    // The label agent's present key tells whether the title must be rebuilt.
    if (panelLabel && Labels().Key(*panelLabel) != current->localeLabelKey) {
        Labels().SetKey(*panelLabel, current->localeLabelKey);
        if (advancedPanel.label) Labels().SetKey(*advancedPanel.label, current->localeLabelKey);
        // A second label takes precedence: it becomes the parameter of the localized key. Without
        // one, a plain label replaces the title text, and with neither the key alone is localized.
        // The advanced label never takes the plain text here.
        if (current->secondLabel.empty()) {
            if (current->plainLabel.empty()) {
                Labels().Localize(*panelLabel);
            } else {
                SetLabelText(panelLabel, current->plainLabel);
            }
            if (advancedPanel.label) Labels().Localize(*advancedPanel.label);
        } else {
            Labels().SetParameter(*panelLabel, current->secondLabel);
            Labels().Localize(*panelLabel);
            if (advancedPanel.label) {
                Labels().SetParameter(*advancedPanel.label, current->secondLabel);
                Labels().Localize(*advancedPanel.label);
            }
        }
    }
    // Comes after `BeforePanelChange` has shown the old panel's objects, so an object hidden by
    // both panels ends up hidden.
    for (const engine::Ref<engine::GameObject>& object : current->hideOnOpen) SetActive(object, false);
    for (const engine::Ref<PanelSwitch>& other : current->hideAdvancedPanelsOnOpen) {
        if (!other) continue;
        SetActive(other->advancedPanel.panel, false);
        SetLabelObjectActive(other->panelLabel, true);
        other->isAdvancedPanelHided = true;
    }
    SetButtonsActiveState();
    // The title gives way to an active advanced panel. This is read after the hiding above, which
    // may just have turned that panel off.
    SetLabelObjectActive(panelLabel, !(advancedPanel.panel && advancedPanel.panel->activeSelf()));
    // Called last, so the listener finds the buttons, title and objects already updated.
    if (OnPanelChanged) OnPanelChanged(m_currentPanelIndex, current->key);
}

// With three visible panels, position 0 enables only next, 1 enables both and 2 only previous.
void PanelSwitch::SetButtonsActiveState() {
    const bool any = HasCurrent();
    buttonNext.SetEnabled(any && m_currentPanelIndex < static_cast<int>(m_showPanels.size()) - 1);
    buttonPrevious.SetEnabled(any && m_currentPanelIndex > 0);
}

void PanelSwitch::SwitchTo(const std::string& key) {
    PanelsInit();
    // Among panels sharing a key, the first one that is not hidden is taken; without a match
    // nothing changes.
    const auto found = std::find_if(panels.begin(), panels.end(),
                                    [&key](const PanelOpts& panel) { return panel.key == key && !panel.isHidden; });
    if (found == panels.end()) return;
    const int position = PositionOf(static_cast<int>(found - panels.begin()));
    // Until the scores have arrived, the switch makes no sound and does not show again what the
    // old panel hid.
    if (UpwardLink<ScoresLink>::Get().IsScoresReceived()) BeforePanelChange(true);
    m_currentPanelIndex = position;
    AfterPanelChanged();
}

void PanelSwitch::Hide(const std::string& key) {
    PanelsInit();
    PanelOpts* panel = FindPanel(key);
    if (panel == nullptr || panel->isHidden) return;
    panel->isHidden = true;
    // Setting `isHidden` does not affect this test, because `CurrentPanel` goes by the visible
    // list, which still contains the panel.
    const bool wasCurrent = CurrentPanel() == panel;
    // Has to precede the erase, after which the position no longer leads to this panel.
    if (wasCurrent) BeforePanelChange(false);
    const int index = static_cast<int>(panel - panels.data());
    // `PanelsInit`, `Hide` and `Show` keep each panel that is not hidden in the list, so the
    // search finds it; erasing `end()` would be undefined.
    m_showPanels.erase(std::find(m_showPanels.begin(), m_showPanels.end(), index));
    const int count = static_cast<int>(m_showPanels.size());
    // Hiding the last of {0, 2, 3} while at position 2 leaves {0, 2} and moves to position 1.
    // Hiding the only panel gives 0 with an empty list, which `HasCurrent` rejects.
    if (m_currentPanelIndex >= count) m_currentPanelIndex = std::max(0, count - 1);
    if (wasCurrent) {
        AfterPanelChanged();
    } else {
        SetButtonsActiveState();
    }
}

void PanelSwitch::Show(const std::string& key) {
    PanelsInit();
    PanelOpts* panel = FindPanel(key);
    if (panel == nullptr || !panel->isHidden) return;
    panel->isHidden = false;
    // Showing panel 1 again with {0, 2} visible gives {0, 2, 1}: the scene order is not restored,
    // and the current position stays valid.
    m_showPanels.push_back(static_cast<int>(panel - panels.data()));
    SetButtonsActiveState();
}

// The text is stored for any panel with the key, but reaches the label at once only if that panel
// is current.
void PanelSwitch::SetLabelForKey(const std::string& key, const std::string& label) {
    PanelOpts* panel = FindPanel(key);
    if (panel == nullptr) return;
    panel->plainLabel = label;
    if (CurrentPanel() != panel) return;
    SetLabelText(panelLabel, label);
    if (advancedPanel.panel && advancedPanel.label) Labels().SetParameter(*advancedPanel.label, label);
}

void PanelSwitch::SetSecondLabelForKey(const std::string& key, const std::string& label) {
    PanelOpts* panel = FindPanel(key);
    if (panel == nullptr) return;
    panel->secondLabel = label;
    if (CurrentPanel() != panel) return;
    if (panelLabel) Labels().SetParameter(*panelLabel, label);
    if (advancedPanel.panel && advancedPanel.label) Labels().SetParameter(*advancedPanel.label, label);
}

// A press clears the flag and scrolling sets it, so a release without scrolling in between does
// not change the panel.
void PanelSwitch::OnSwipeAreaScroll(ui::ScrollableArea*) { m_wasSwipe = true; }

void PanelSwitch::OnSwipeAreaDown() { m_wasSwipe = false; }

void PanelSwitch::OnSwipeAreaRelease() {
    if (!m_wasSwipe || !areaForSwipeControl) return;
    m_wasSwipe = false;
    const float backValue = inverseSwipe ? 0.0f : 1.0f;
    // Only a value exactly equal to `backValue` steps back; any other, including one between the
    // ends, steps forward.
    if (areaForSwipeControl->Value() == backValue) {
        ButtonPreviousClicked();
    } else {
        ButtonNextClicked();
    }
}

void PanelSwitch::OnOwnLayoutReshape(engine::Vector3, engine::Vector3) {
    // Content one unit longer than the visible area leaves just enough room to scroll, so a swipe
    // can be noticed at any size.
    if (areaForSwipeControl) areaForSwipeControl->SetContentLength(areaForSwipeControl->VisibleAreaLength() + 1.0f);
}
