/*
 * Draws the module in view from two sources read afresh at each redraw: `ModuleShop` for the
 * selection and the installed vehicle's `VehicleUpgrades` for level and delivery. The events, the
 * wrapper's activation and the timer all end in `UpdateElements`, which picks the boxes to show
 * and hands the level to `DrawTexts`. Clicks take the opposite way through `OnClick`, to the shop
 * or to `DeliverForVideo`. The window keeps no copy of the module's state, so a change becomes
 * visible only when one of these triggers fires.
 */
#include "src/hangar/hangar_module_window.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/state_active_change_notifier.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/shop_request.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"

KR_COMPONENT(HangarModuleWindow, KR_FIELD(wrapper), KR_FIELD(sprPicture), KR_FIELD(lblTitle), KR_FIELD(lblDescription),
             KR_FIELD(lblLevel), KR_FIELD(btnDeliveryTimeRemaining), KR_FIELD(buyingBox), KR_FIELD(btnBuy),
             KR_FIELD(deliverBox), KR_FIELD(btnDeliver), KR_FIELD(btnDeliverFree), KR_FIELD(btnInstalled),
             KR_FIELD(btnBuyPriceRenderer), KR_FIELD(btnDeliverPriceRenderer), KR_FIELD(deliverProgressBar),
             KR_FIELD(objectsToHideWhenBtnDeliveryForAdsViewingShown));

namespace {

// Set by `Awake` and cleared by `OnDestroy`; not an owner.
HangarModuleWindow* g_hangarModuleWindow = nullptr;

constexpr EventId kRedrawnOn[] = {EventId::VehiclesUpgradesReceived, EventId::ModuleSelected, EventId::ModuleReceived};
// The titles whose pictures are named by the key without its group.
constexpr Game kGroupLessPictures = static_cast<Game>(1052718);

// A reference left empty in the scene is skipped, so a title's layout may lack some of the boxes.
void HangarModuleWindowSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void PostScreen(const char* path, ShopRequest::Answered answered) {
    ShopRequest::Post(path, {{"screen", "delivery"}}, std::move(answered));
}

}  // namespace

HangarModuleWindow* HangarModuleWindow::Instance() { return g_hangarModuleWindow; }

LabelLocalizationAgent* HangarModuleWindow::LevelLabelAgent() const {
    const ui::TextMesh* label = lblLevel.Get();
    // Null both when the label is not set and when its object carries no agent; `DrawTexts` then
    // leaves the level text alone.
    return label != nullptr ? label->gameObject()->GetComponent<LabelLocalizationAgent>() : nullptr;
}

void HangarModuleWindow::Awake() {
    g_hangarModuleWindow = this;
    // Each listener added here has its counterpart in `OnDestroy` with the same event and method.
    // Keep the two in step, or an event would call into a destroyed window.
    Dispatcher::Subscribe(EventId::TimerTick, {this, &HangarModuleWindow::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
    for (const EventId id : kRedrawnOn) Dispatcher::Subscribe(id, {this, &HangarModuleWindow::OnRedraw}, Dispatcher::NORMAL_PRIORITY);
    if (StateActiveChangeNotifier* notifier = wrapper.Get()) {
        notifier->OnActiveStateChanged.Add({this, &HangarModuleWindow::OnWrapperActiveChanged});
    }
    ListenToButtons(true);
}

void HangarModuleWindow::OnDestroy() {
    // Another window may have woken before this one is destroyed; its registration must survive,
    // so only the window's own is cleared.
    if (g_hangarModuleWindow == this) g_hangarModuleWindow = nullptr;
    Dispatcher::Unsubscribe(EventId::TimerTick, {this, &HangarModuleWindow::OnTimerTick});
    for (const EventId id : kRedrawnOn) Dispatcher::Unsubscribe(id, {this, &HangarModuleWindow::OnRedraw});
    if (StateActiveChangeNotifier* notifier = wrapper.Get()) {
        notifier->OnActiveStateChanged.Remove({this, &HangarModuleWindow::OnWrapperActiveChanged});
    }
    ListenToButtons(false);
}

void HangarModuleWindow::ListenToButtons(bool listen) {
    for (const engine::Ref<engine::GameObject>* button : {&btnBuy, &btnDeliver, &btnDeliverFree}) {
        // The reference is tested before it is followed; a missing button, or one without a
        // `UIItem`, simply gets no listener.
        ui::UIItem* item = button->Get() != nullptr ? (*button)->GetComponent<ui::UIItem>() : nullptr;
        if (item == nullptr) continue;
        if (listen) {
            item->OnClickUIItem.Add({this, &HangarModuleWindow::OnClick});
        } else {
            item->OnClickUIItem.Remove({this, &HangarModuleWindow::OnClick});
        }
    }
}

void HangarModuleWindow::OnRedraw(EventId, EventInfo*) { UpdateElements(); }

void HangarModuleWindow::OnWrapperActiveChanged(bool active) {
    // Hiding needs no work, since the next showing redraws everything.
    if (active) UpdateElements();
}

void HangarModuleWindow::OnTimerTick(EventId, EventInfo*) {
    const HangarController* hangar = HangarController::Instance();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const ModuleShop* shop = ModuleShop::Instance();
    // The timer runs independently of the hangar's start-up and of profile loading, so everything
    // read below is checked on each tick.
    if (hangar == nullptr || !hangar->IsInitialized() || !upgrades || shop == nullptr) return;
    if (upgrades->awaitedModule == shop->ModuleInViewType()) UpdateElements();
}

void HangarModuleWindow::UpdateElements() {
    const ModuleShop* shop = ModuleShop::Instance();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // The rest of the redraw rests on this line: `upgrades` is dereferenced freely below, and
    // `DrawTexts` uses the shop's instance without testing it. The activity test looks at this
    // component's own object, not at the wrapper.
    if (shop == nullptr || shop->SelectedItemData() == nullptr || !upgrades || !gameObject()->activeInHierarchy()) return;
    const ModuleType type = shop->ModuleInViewType();
    const bool waiting = upgrades->IsWaitingForNeededModule(type);
    const bool maxed = upgrades->IsModuleUpgradedMaximally(type);
    const bool free = ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing() && upgrades->awaitedModule == type;

    // Waiting shows the delivery box, the top level shows the installed mark, and the purchase box
    // appears only when neither holds. `free` is decided separately and needs the awaited module
    // to be the one in view, so another module's page never offers the video.
    HangarModuleWindowSetShown(deliverBox, waiting);
    HangarModuleWindowSetShown(buyingBox, !waiting && !maxed);
    HangarModuleWindowSetShown(btnInstalled, maxed);
    HangarModuleWindowSetShown(btnDeliverFree, free);
    if (ui::TextMesh* description = lblDescription.Get()) description->gameObject()->SetActive(!free);
    // Runs after the boxes are set, so an object that is also listed here takes its state from
    // this loop. The loop also shows the listed objects again once the free offer is gone.
    for (const engine::Ref<engine::GameObject>& object : objectsToHideWhenBtnDeliveryForAdsViewingShown) HangarModuleWindowSetShown(object, !free);

    if (waiting) {
        if (PriceRenderer* price = btnDeliverPriceRenderer.Get()) price->SetPrice(upgrades->GetQuickDeliveryPrice());
        if (ui::TextMesh* time = btnDeliveryTimeRemaining.Get()) time->SetText(upgrades->GetRemainingTimeString());
        const float progress = upgrades->AwaitedModuleDeliveryProgress();
        if (ProgressBar* bar = deliverProgressBar.Get()) bar->SetPercentage(progress);
        // A progress of practically zero takes back the delivery box shown above: 0 hides it, 0.01
        // leaves it. The purchase box stays hidden too, because `waiting` is still true.
        if (std::fabs(progress) < 0.000001f) HangarModuleWindowSetShown(deliverBox, false);
    } else if (!maxed) {
        const ModuleData* module = shop->ModuleInViewData();
        // Without module data the previously drawn price stays on the button.
        if (PriceRenderer* price = btnBuyPriceRenderer.Get(); price != nullptr && module != nullptr) {
            price->SetPrice(module->GetPriceForNextUpgrade());
        }
    }
    DrawTexts(upgrades->GetModuleLevel(type), maxed, free);
}

void HangarModuleWindow::DrawTexts(int level, bool maxed, bool free) {
    const ModuleType type = ModuleShop::Instance()->ModuleInViewType();
    // The label names the level the player would get next: at level 7 it shows 8, but if 7 is the
    // top level it shows 7.
    if (LabelLocalizationAgent* agent = LevelLabelAgent()) agent->SetParameter(std::to_string(maxed ? level : level + 1));
    // Names and pictures change every five levels: 1 to 5 give group 1, 6 to 10 give group 2.
    // Level 0 also falls in group 1, because -1 / 5 truncates to 0.
    const int group = (level - 1) / 5 + 1;
    const std::string typeName = EnumNames::Name(type);
    // For `Tracks` at level 3 this gives "Module_Tracks1", from which the text keys
    // "Module_Tracks1_Name" and "Module_Tracks1_Description" are built.
    const std::string key = fmt::format("Module_{0}{1}", typeName, group);
    // One title has its own wording for the first group of tracks; the suffix goes at the very end
    // of the text key and is empty in all other cases.
    const std::string suffix = GameData::IsGame(Game::Lokmara) && key == "Module_Tracks1" ? GameData::InterfaceShortName() : "";
    if (ui::TextMesh* title = lblTitle.Get()) title->SetText(Localizer::GetText(fmt::format("{0}_Name{1}", key, suffix)));
    if (ui::TextMesh* description = lblDescription.Get(); description != nullptr && !free) {
        description->SetText(Localizer::GetText(fmt::format("{0}_Description{1}", key, suffix)));
    }
    ui::BaseSprite* picture = sprPicture.Get();
    if (picture == nullptr) return;
    // Cuts exactly one character, so it relies on a one-digit group, that is, on levels up to 45.
    const std::string groupLess = key.substr(0, key.size() - 1);
    // Picture names follow the title: with the group, without it, or "armory_" and the type in
    // lower case, as in "armory_tracks". A title matching none of the branches keeps the sprite it
    // has.
    if (GameData::IsGame(Game::Zundrak)) {
        picture->SetSprite(groupLess + std::to_string(group));
    } else if (GameData::IsGame(kGroupLessPictures)) {
        picture->SetSprite(groupLess);
    } else if (GameData::IsGame(Game::Gorvint)) {
        std::string lower = typeName;
        // `std::tolower` is defined only for values of `unsigned char` and EOF, so a possibly
        // negative `char` is converted first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        picture->SetSprite("armory_" + lower);
    }
}

void HangarModuleWindow::OnClick(ui::UIItem* item) {
    ModuleShop* shop = ModuleShop::Instance();
    if (shop == nullptr || item == nullptr) return;
    const std::string& name = item->gameObject()->name();
    // These strings must equal the names of the button objects in the scene; renaming an object
    // there makes its click do nothing.
    if (name == "btnBuy") {
        shop->BuySelectedModule();
    } else if (name == "btnDeliver") {
        shop->DeliverModule();
    } else if (name == "btnDeliverFree") {
        DeliverForVideo();
    }
}

void HangarModuleWindow::DeliverForVideo() {
    // The reward goes through several steps: the watched video is posted, a successful answer
    // sends `WatchedRewardedVideoServerResponse` with the tag, and `granted` runs on the
    // acknowledgement of that tag. A failed post ends the chain, and the module stays undelivered.
    const auto finished = [] {
        PostScreen("/ads/watching/finished", [](bool success, const Http::Response*) {
            if (!success) return;
            EventInfo_U tag(net::ObjectArray{net::Value(std::string(kVideoStateTag))});
            Dispatcher::SendLocalEvent(EventId::WatchedRewardedVideoServerResponse, &tag);
        });
    };
    const auto closed = [] { PostScreen("/ads/watching/canceled", [](bool, const Http::Response*) {}); };
    // The callbacks capture nothing of the window, which may be gone when the answer comes; the
    // shop is looked up again for the same reason.
    const auto granted = [] {
        if (ModuleShop* shop = ModuleShop::Instance()) shop->ChangeModuleManually();
    };
    UpwardLink<HangarServices>::Get().ShowRewardedVideo(kVideoStateTag, finished, closed, granted);
    // Reports the click itself, whatever becomes of the video, and so also when no ads service
    // runs the callbacks.
    EventInfo_S clicked("Module Delivery");
    Dispatcher::SendLocalEvent(EventId::RewardedVideoClicked, &clicked);
}
