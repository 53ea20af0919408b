/*
 * Keeps the action box on screen in step with the item a shop has selected. Awake builds the map
 * from type to box and hooks up the buttons and events; Setup then stores the type and item and
 * switches the boxes, and UpdateActionBox fills the chosen one by asking it for each capability
 * interface. Events and OnEnable refill through the same UpdateActionBox, which reads `curType`
 * and `curData` and never shows or hides a box itself. A click leaves as a local event carrying
 * the current type.
 */
#include "src/hangar/action_box_module.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/bodykit_data.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/activation_script.h"
#include "src/hangar/action_box_button_clicked_info.h"
#include "src/startup/localizer.h"

KR_COMPONENT(ActionBoxModule, KR_FIELD(buyingBox), KR_FIELD(saleBuyingBox), KR_FIELD(saleRentBox),
             KR_FIELD(recieveFreeTankBox), KR_FIELD(rentBox), KR_FIELD(rentingBox), KR_FIELD(rentedBox),
             KR_FIELD(installBox), KR_FIELD(installedBox), KR_FIELD(inaccessibleBox), KR_FIELD(comingSoonBox),
             KR_FIELD(buttons));

namespace {

ActionBoxModule* g_actionBoxModule = nullptr;

constexpr EventId kRefreshingEvents[] = {EventId::VehicleSelected, EventId::PatternSelected, EventId::DecalSelected,
                                         EventId::ProfileInfoLoadedFromServer};
constexpr const char* kShopPages[] = {"Armory", "VehicleShopWindow", "PatternShop", "DecalShop"};

// The actions hold the button by reference: after a scene change it is gone and they do nothing.
template <class T>
void MakeLockActions(T* button, ActionBoxButtonClickedInfo::Action& lock, ActionBoxButtonClickedInfo::Action& unlock) {
    // Each action keeps its own copy of `held` and looks the button up only when run, so a
    // listener may keep the actions beyond this call. Outside the hangar scene they do nothing
    // even if the button still exists.
    engine::Ref<T> held(button);
    lock = [held] {
        if (T* target = held.Get(); target != nullptr && GameData::IsHangarScene()) target->SetActivated(false);
    };
    unlock = [held] {
        if (T* target = held.Get(); target != nullptr && GameData::IsHangarScene()) target->SetActivated(true);
    };
}

}  // namespace

ActionBoxModule* ActionBoxModule::Instance() { return g_actionBoxModule; }

void ActionBoxModule::Awake() {
    g_actionBoxModule = this;
    const std::pair<ActionBoxType, ActionBoxBase*> registered[] = {
        {ActionBoxType::Buy, buyingBox.Get()},
        {ActionBoxType::Install, installBox.Get()},
        {ActionBoxType::Installed, installedBox.Get()},
        {ActionBoxType::Inaccessible, inaccessibleBox.Get()},
        {ActionBoxType::FreeTank, recieveFreeTankBox.Get()},
        {ActionBoxType::ComingSoon, comingSoonBox.Get()},
        {ActionBoxType::Rent, rentBox.Get()},
        {ActionBoxType::Renting, rentingBox.Get()},
        {ActionBoxType::Rented, rentedBox.Get()},
        {ActionBoxType::Sale, saleBuyingBox.Get()},
        {ActionBoxType::RentSale, saleRentBox.Get()},
    };
    // Only boxes the scene provides get an entry, so a lookup of None or of an absent box finds no
    // match.
    for (const auto& [type, box] : registered) {
        if (box != nullptr) boxes[type] = box;
    }
    for (const engine::Ref<ui::UIItem>& button : buttons) {
        if (button) button->OnClickUIItem.Add({this, &ActionBoxModule::OnClick});
    }
    Subscribe(true);
}

void ActionBoxModule::OnDestroy() {
    for (const engine::Ref<ui::UIItem>& button : buttons) {
        if (button) button->OnClickUIItem.Remove({this, &ActionBoxModule::OnClick});
    }
    Subscribe(false);
    // Another panel may have run Awake before this one is destroyed; the check keeps its pointer
    // from being cleared.
    if (g_actionBoxModule == this) g_actionBoxModule = nullptr;
}

void ActionBoxModule::Subscribe(bool subscribe) {
    for (const EventId id : kRefreshingEvents) {
        if (subscribe) {
            Dispatcher::Subscribe(id, {this, &ActionBoxModule::Refresh}, Dispatcher::NORMAL_PRIORITY);
        } else {
            Dispatcher::Unsubscribe(id, {this, &ActionBoxModule::Refresh});
        }
    }
    if (subscribe) {
        Dispatcher::Subscribe(EventId::PageChanged, {this, &ActionBoxModule::OnPageChanged}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::TimerTick, {this, &ActionBoxModule::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::PageChanged, {this, &ActionBoxModule::OnPageChanged});
        Dispatcher::Unsubscribe(EventId::TimerTick, {this, &ActionBoxModule::OnTimerTick});
    }
}

void ActionBoxModule::Refresh(EventId, EventInfo*) { UpdateActionBox(); }

void ActionBoxModule::OnPageChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_U*>(info);
    if (changed == nullptr || changed->objects.size() < 2) return;
    for (const char* page : kShopPages) {
        if (changed->objects[1].AsString() == page) {
            UpdateActionBox();
            return;
        }
    }
    // Off the shop pages the panel shows no box.
    for (const auto& [type, box] : boxes) {
        // Only the boxes are switched off: `curType` and `curData` stay, and it takes Setup to
        // show a box again.
        if (box) box->SetActive(false);
    }
}

void ActionBoxModule::OnTimerTick(EventId, EventInfo*) {
    if (curType == ActionBoxType::Renting || curType == ActionBoxType::Rented) UpdateActionBox();
}

// Type and item are stored before the boxes switch, so handlers that run on activation already see
// the new pair. The pointer is kept for later refills, so the item must outlive its time on the
// panel.
void ActionBoxModule::Setup(ActionBoxType type, const IShopItemData* data) {
    curType = type;
    curData = data;
    for (const auto& [key, box] : boxes) {
        if (box) box->SetActive(key == type);
    }
    UpdateActionBox();
}

void ActionBoxModule::UpdateActionBox() {
    // A hidden panel is skipped; OnEnable fills it once it is shown again.
    if (!gameObject()->activeInHierarchy()) return;
    const auto found = boxes.find(curType);
    ActionBoxBase* box = found != boxes.end() ? found->second.Get() : nullptr;
    if (box == nullptr || curData == nullptr) return;
    const auto* bodykit = dynamic_cast<const BodykitData*>(curData);
    const std::string bonuses = bodykit != nullptr ? bodykit->GetBonusesText() : std::string();
    // A box without a price, or an item without an amount, is passed over, so the renderer keeps
    // what it last showed.
    const auto price = [&](const std::optional<ProfileInfo::Price>& amount) {
        if (auto* priced = dynamic_cast<IActionBox_Price*>(box); priced != nullptr && amount) priced->SetPrice(*amount);
    };
    const auto oldPrice = [&] {
        if (auto* old = dynamic_cast<IActionBox_OldPrice*>(box); old != nullptr && curData->Price()) {
            old->SetOldPrice(*curData->Price());
        }
    };
    const auto stats = [&](const std::string& text) {
        if (auto* label = dynamic_cast<IActionBox_BonusStatsLabel*>(box)) label->SetStatsText(text);
    };
    // For a bodykit, the buy label, the full lifetime and the bonuses on separate lines. Any other
    // item gives an empty text, which also clears an earlier one.
    const std::string rentText = bodykit != nullptr
                                     ? Localizer::GetText("lblBuy") + "\n" + bodykit->FullLifetimeString() + "\n" + bonuses
                                     : std::string();
    switch (curType) {
        case ActionBoxType::Buy:
            price(curData->Price());
            break;
        case ActionBoxType::Inaccessible:
            if (auto* level = dynamic_cast<IActionBox_Inaccessible*>(box)) {
                const std::string parameters[] = {std::to_string(curData->AvailabilityLevel())};
                level->SetLevel(Localizer::GetText("lblInaccessible", parameters));
            }
            return;
        case ActionBoxType::Rent:
            price(curData->Price());
            stats(rentText);
            break;
        case ActionBoxType::Renting:
        case ActionBoxType::Rented:
            // Both types take the same path; without a bodykit the bar goes to 0 and the texts are
            // emptied rather than left over from the previous item.
            stats(bonuses);
            if (auto* progress = dynamic_cast<IActionBox_Progress*>(box)) {
                progress->SetProgressVal(bodykit != nullptr ? bodykit->Progress() : 0.0f);
            }
            if (auto* remaining = dynamic_cast<IActionBox_Renting*>(box)) {
                remaining->SetRemainingTimeText(bodykit != nullptr ? bodykit->RemainingLifetimeString() : std::string());
            }
            break;
        case ActionBoxType::Sale:
            // The discounted amount goes to the main price and the full price to the old one: an
            // item at 100 reduced to 80 shows 80, with 100 as the old price.
            price(curData->DiscountedPrice());
            oldPrice();
            break;
        case ActionBoxType::RentSale:
            price(curData->DiscountedPrice());
            oldPrice();
            stats(rentText);
            break;
        // None, Install, Installed, FreeTank and ComingSoon have nothing to fill in here, and the
        // VIP mark is left alone.
        default:
            return;
    }
    box->SetActiveVipIcon(curData->IsForVip());
}

void ActionBoxModule::OnClick(ui::UIItem* button) {
    ActionBoxButtonClickedInfo::Action lock;
    ActionBoxButtonClickedInfo::Action unlock;
    if (button != nullptr) {
        // ActivatedUpDownButton is tried first. With neither component, or a null button, both
        // actions stay empty, so a listener must test them before calling.
        if (auto* activated = button->gameObject()->GetComponent<ActivatedUpDownButton>()) {
            MakeLockActions(activated, lock, unlock);
        } else if (auto* script = button->gameObject()->GetComponent<ActivationScriptBase>()) {
            MakeLockActions(script, lock, unlock);
        }
    }
    // `clicked` lives on the stack, so a listener that needs the actions later has to copy them,
    // not the pointer.
    ActionBoxButtonClickedInfo clicked(curType, std::move(lock), std::move(unlock));
    Dispatcher::SendLocalEvent(EventId::ActionBoxButtonClicked, &clicked);
}
