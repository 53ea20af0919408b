// `TabControl`: a horizontal strip of tabs built at run time: each `Tab` sits in `tabsContainer`
// inside the control's scroll area, its toggle in `toggleButtonGroup`; selecting a tab raises
// `OnTabChanged` with its key. A strip shorter than its visible area is centred. A component of
// the interface; it owns the tabs' objects once they are added. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/tab_key.h"

class Tab;

namespace ui {
class ScrollableArea;
class ToggleButton;
class ToggleButtonGroup;
class UILayoutContainer;
}

class TabControl : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<ui::UILayoutContainer> tabsContainer;
    engine::Ref<ui::ToggleButtonGroup> toggleButtonGroup;
    bool alignTabsByCenter = true;

    engine::Event<TabKey> OnTabChanged;

    // A second tab of a key already in the strip is refused with an error line.
    void AddTab(int index, Tab* tab);
    void RemoveTab(const TabKey& key);
    void SwitchTo(const TabKey& key);
    // Leaves no tab selected, so that tapping any tab switches to it again.
    void DeselectAll();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabSelect(ui::ToggleButtonGroup* group);
    void SetupTabsContainerPosition();
    void HandToggles();

    std::vector<engine::Ref<ui::ToggleButton>> m_toggleBtns;
    std::map<TabKey, engine::Ref<Tab>> m_tabs;
    engine::Ref<ui::ScrollableArea> m_scrollableArea;
};
