/*
 * Shows one hint out of tutorSteps, chosen by the active page, the selected tab and whether a
 * super weapon is owned. Dispatcher events lead to CheckPage, which turns the page name into a
 * step number for ActualStep; on the consumables page CheckSuperWeaponTab refines that number, and
 * it also runs at each tab change. Awake makes the dispatcher subscriptions, while the tab
 * listener follows enabling and disabling.
 */
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/battle/map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/pages/map_selection.h"

KR_COMPONENT(GoToSuperWeaponTutorial, KR_FIELD(tutorSteps), KR_FIELD(arrowPointerToMapframesCreator),
             KR_FIELD(mapSelection));

namespace {

GoToSuperWeaponTutorial* g_goToSuperWeaponTutorial = nullptr;

constexpr int kSuperWeaponsTab = 2;
constexpr int kMapListStep = 1;

// Passes accept only non-null super weapons and stops at the first match; without a catalogue the
// answer is false.
template <class Accept>
bool AnySuperWeapon(Accept accept) {
    if (GameData::consumableInfos == nullptr) return false;
    for (const auto& [id, info] : *GameData::consumableInfos) {
        if (info != nullptr && info->isSuperWeapon && accept(*info)) return true;
    }
    return false;
}

}  // namespace

GoToSuperWeaponTutorial* GoToSuperWeaponTutorial::Instance() { return g_goToSuperWeaponTutorial; }

bool GoToSuperWeaponTutorial::HasSuperWeaponBought() {
    // Only a positive answer is kept. A count of 1 seen once still gives true after the count
    // drops to 0, while a negative answer scans the catalogue again at the next call.
    if (!hasSuperWeaponBought) hasSuperWeaponBought = AnySuperWeapon([](const ConsumableInfo& info) { return info.Count() >= 1; });
    return hasSuperWeaponBought;
}

bool GoToSuperWeaponTutorial::CheckIfEnoughMoney() {
    if (HasSuperWeaponBought()) return true;
    // Ownership was tested first, so a level 1 owner gets true, but a level 1 player with enough
    // money and no super weapon gets false.
    if (ProfileInfo::Level() < 2) return false;
    return AnySuperWeapon([](const ConsumableInfo& info) { return !info.isHidden && ProfileInfo::CanBuy(info.price.ToPrice()); });
}

void GoToSuperWeaponTutorial::Awake() {
    if (ConsumablesPage::Instance() == nullptr) {
        // m_live stays false on this path, so OnEnable and OnDestroy return early and no
        // dispatcher subscription is made.
        gameObject()->SetActive(false);
        return;
    }
    m_live = true;
    g_goToSuperWeaponTutorial = this;
    Dispatcher::Subscribe(EventId::PageChanged, {this, &GoToSuperWeaponTutorial::CheckPage}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ConsumableBought, {this, &GoToSuperWeaponTutorial::CheckPage}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::WentToBattle, {this, &GoToSuperWeaponTutorial::WentToBattle}, Dispatcher::NORMAL_PRIORITY);
    // The result is not used here; OnEnable decides visibility. The call still records an owned
    // super weapon in hasSuperWeaponBought.
    CheckIfEnoughMoney();
    CheckPage();
}

void GoToSuperWeaponTutorial::OnEnable() {
    if (!m_live) return;
    gameObject()->SetActive(CheckIfEnoughMoney());
    ListenToTabs(true);
}

void GoToSuperWeaponTutorial::OnDisable() {
    // The arrow's parent is a map item and not this object, so it has to be destroyed explicitly
    // when the hints go away.
    if (arrowClone) engine::Object::Destroy(arrowClone.Get());
    ListenToTabs(false);
}

void GoToSuperWeaponTutorial::OnDestroy() {
    if (!m_live) return;
    // Cleared only while it still points here, so that another instance registered since then
    // stays reachable.
    if (g_goToSuperWeaponTutorial == this) g_goToSuperWeaponTutorial = nullptr;
    Dispatcher::Unsubscribe(EventId::PageChanged, {this, &GoToSuperWeaponTutorial::CheckPage});
    Dispatcher::Unsubscribe(EventId::ConsumableBought, {this, &GoToSuperWeaponTutorial::CheckPage});
    Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &GoToSuperWeaponTutorial::WentToBattle});
    ListenToTabs(false);
}

void GoToSuperWeaponTutorial::ListenToTabs(bool listen) {
    const ConsumablesPage* page = ConsumablesPage::Instance();
    if (page == nullptr || page->Tabs() == nullptr) return;
    const engine::Delegate<void(ui::ToggleButtonGroup*)> listener(this, &GoToSuperWeaponTutorial::OnTabChanged);
    if (listen) {
        // CheckSuperWeaponTab reads the selected tab through this reference; while it is empty the
        // step stays at 2.
        consumablesToggleButton = page->Tabs();
        // Removing the listener before adding it keeps a single subscription when listening is
        // switched on twice in a row.
        page->Tabs()->OnChange -= listener;
        page->Tabs()->OnChange += listener;
    } else {
        page->Tabs()->OnChange -= listener;
    }
}

void GoToSuperWeaponTutorial::CheckPage(EventId, EventInfo*) {
    const std::string* active = GUIPager::ActivePageName();
    // No active page gives an empty name, which matches no branch and hides every hint.
    const std::string name = active != nullptr ? *active : std::string();
    if (name == "MainMenu") {
        ActualStep(0);
    } else if (name == "MapSelection") {
        ActualStep(kMapListStep);
    } else if (name == "ConsumablesPage") {
        ActualStep(2);
        CheckSuperWeaponTab();
    } else {
        ActualStep(-1);
    }
}

void GoToSuperWeaponTutorial::CheckSuperWeaponTab() {
    if (HasSuperWeaponBought()) {
        ActualStep(4);
    } else {
        // With nothing owned, tab index 2 gives step 3 and another tab gives step 2; an owned
        // super weapon has already led to step 4.
        ActualStep(consumablesToggleButton && consumablesToggleButton->SelectedIndex() == kSuperWeaponsTab ? 3 : 2);
    }
}

void GoToSuperWeaponTutorial::ActualStep(int step) {
    for (std::size_t i = 0; i < tutorSteps.size(); ++i) {
        // An empty entry is skipped but keeps its index, so the numbers of the later hints do not
        // shift.
        if (tutorSteps[i]) tutorSteps[i]->SetActive(static_cast<int>(i) == step);
    }
    if (step != kMapListStep) return;
    if (arrowClone) engine::Object::Destroy(arrowClone.Get());
    // Reset before the early returns below, so that none of them leaves a reference to the
    // destroyed arrow.
    arrowClone = nullptr;
    // The map list is a page template the pager builds, so a scene cannot point at it: the one on
    // screen is taken.
    if (!mapSelection) mapSelection = engine::FindObjectOfType<MapSelection>();
    if (!mapSelection || arrowPointerToMapframesCreator == nullptr) return;
    const auto& maps = mapSelection->MapSelectors();
    // The arrow goes over the second map; a shorter list has none.
    if (maps.size() < 2 || !maps[1] || maps[1]->UiItem() == nullptr) return;
    engine::Transform* item = maps[1]->UiItem()->transform();
    engine::GameObject* arrow = engine::Instantiate(*arrowPointerToMapframesCreator, item);
    arrow->transform()->SetLocalPosition({-255.0f, -50.0f, item->localPosition().z});
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // Not being a child of this object, the arrow does not inherit its active state and copies it
    // on creation.
    arrow->SetActive(gameObject()->activeSelf());
    arrowClone = arrow;
}

void GoToSuperWeaponTutorial::WentToBattle(EventId, EventInfo*) {
    // Going to battle without ever having owned a super weapon leaves the tutorial open.
    if (!HasSuperWeaponBought()) return;
    ProfileInfo::accomplishedTutorials[Tutorials::buySuperWeapons] = true;
    ProfileInfo::SaveToServer(nullptr);
}
