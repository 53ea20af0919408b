/*
 * Walks the player through the hangar tutorials in the order set by
 * `ProfileInfo::TutorialIndex()`. `Init` starts a `BuildSequence` routine, which loads the holder
 * template, builds the steps for the current index and announces them; a finished step sends
 * `TutorialCompleted`, which leads back to `Init` for the next one. Progress is shared through
 * `ProfileInfo::accomplishedTutorials`, which both the routine and the static purchase handlers
 * write. A tutorial has to be marked there before its completion is sent, because the next build
 * reads the index afresh.
 */
#include "src/tutorials/tutorials_controller.h"

#include <string>

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/di/installer.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/match_maker.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/hangar/hangar_controller.h"
#include "src/startup/asset_bundle_load_asset_operation.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/tutorials/hangar/after_purchase_steps.h"
#include "src/tutorials/hangar/first_steps.h"
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"
#include "src/tutorials/hangar/module_steps.h"
#include "src/tutorials/hangar/pattern_steps.h"

KR_COMPONENT(TutorialsController, KR_FIELD(isBattleTutorialOn), KR_FIELD(isHangarTutorialOn),
             KR_FIELD(mainMenuButtons), KR_FIELD(wrapperSuperWeapon));

namespace {

TutorialsController* g_tutorialsController = nullptr;

// The same id stands as text in the record that `GiveFirstBattleConsumable` builds, so the two
// must change together.
constexpr std::int32_t kFirstBattleConsumable = 9;

bool Done(Tutorials tutorial) { return ProfileInfo::accomplishedTutorials[tutorial]; }

void MarkDone(Tutorials tutorial) { ProfileInfo::accomplishedTutorials[tutorial] = true; }

// While a controller is subscribed this also reaches its `Init`, so a call here starts another
// build as well as telling other listeners.
void SendCompleted(Tutorials tutorial) {
    EventInfo_I completed(static_cast<std::int32_t>(tutorial));
    Dispatcher::SendLocalEvent(EventId::TutorialCompleted, &completed);
}

using Handler = void (*)(EventId, EventInfo*);

// The purchase handlers, subscribed while a controller lives.
constexpr std::pair<EventId, Handler> kPurchaseHandlers[] = {
    {EventId::CamouflageBought, &TutorialsController::OnCamoBought},
    {EventId::ModuleBought, &TutorialsController::OnModuleBought},
    {EventId::ModuleReceived, &TutorialsController::OnModuleReceived},
    {EventId::VehicleBought, &TutorialsController::OnVehicleBought},
    {EventId::ConsumableBought, &TutorialsController::OnConsumableBought},
};

}  // namespace

TutorialsController* TutorialsController::Instance() { return g_tutorialsController; }

void TutorialsController::Awake() {
    g_tutorialsController = this;
    Subscribe(true);
    // The two flags give four cases. Both on: nothing is changed. Only battle off: that one
    // tutorial is marked and the hangar chain runs. Both off: every entry present in the map is
    // marked, then the controller is removed below. Only hangar off: the controller is removed and
    // nothing is marked.
    if (!isBattleTutorialOn) {
        MarkDone(Tutorials::battleTutorial);
        if (isHangarTutorialOn) return;
        for (auto& [tutorial, done] : ProfileInfo::accomplishedTutorials) done = true;
    }
    if (!isHangarTutorialOn) {
        for (auto& [index, group] : tutorialGroups) {
            if (group) engine::Object::Destroy(group.Get());
        }
        engine::Object::Destroy(gameObject());
    }
}

void TutorialsController::OnDestroy() {
    Subscribe(false);
    // The pointer is cleared only by its present holder, so the late destruction of an older
    // controller can't wipe out a newer one that has already registered itself.
    if (g_tutorialsController == this) g_tutorialsController = nullptr;
}

void TutorialsController::Subscribe(bool subscribe) {
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    if (subscribe) {
        Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &TutorialsController::Init}, priority);
        Dispatcher::Subscribe(EventId::TutorialCompleted, {this, &TutorialsController::Init}, priority);
        Dispatcher::Subscribe(EventId::ProfileMoneyChange, {this, &TutorialsController::OnMoneyCahnge}, priority);
        for (const auto& [id, handler] : kPurchaseHandlers) Dispatcher::Subscribe(id, handler, priority);
        return;
    }
    // Must mirror the list above entry for entry: a member handler left subscribed would still be
    // bound to this component after its destruction.
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &TutorialsController::Init});
    Dispatcher::Unsubscribe(EventId::TutorialCompleted, {this, &TutorialsController::Init});
    Dispatcher::Unsubscribe(EventId::ProfileMoneyChange, {this, &TutorialsController::OnMoneyCahnge});
    for (const auto& [id, handler] : kPurchaseHandlers) Dispatcher::Unsubscribe(id, handler);
}

// A button set found by searching is not stored in the field, so each call without an assigned one
// searches again, and the result can be null.
MainMenuButtons* TutorialsController::Buttons() const {
    if (mainMenuButtons) return mainMenuButtons.Get();
    return engine::FindObjectOfType<MainMenuButtons>(true);
}

void TutorialsController::Init(EventId, EventInfo*) {
    if (!ProfileInfo::EULA()) return;
    const std::int32_t index = ProfileInfo::TutorialIndex();
    // Index 0 in Vyndral adds the starting consumable. Index 0 in other games, and index 1 in any
    // game, empties the inventory instead; the profile's map and the id list are cleared together
    // so that they agree.
    if (index == 0 && GameData::IsGame(Game::Vyndral)) {
        GiveFirstBattleConsumable();
    } else if (index == 0 || index == 1) {
        ProfileInfo::consumableInventory.clear();
        ConsumablesInventory::inventoryList->clear();
    }
    StartRoutine(BuildSequence());
}

void TutorialsController::GiveFirstBattleConsumable() {
    const Json holding = {{"id", "9"}, {"count", "1"}, {"deathTime", "0"}};
    ProfileInfo::consumableInventory[kFirstBattleConsumable] = std::make_shared<ConsumableProfileData>(holding);
    ConsumablesInventory::inventoryList->push_back(kFirstBattleConsumable);
    // Sent after both the map and the list hold the consumable, so a listener that reads either
    // one finds it there.
    EventInfo_U state(net::ObjectArray{net::Value(kFirstBattleConsumable), net::Value(false), net::Value(1)});
    Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &state);
}

// Looks up with `find`, as `operator[]` would add an empty entry. An entry whose reference no
// longer holds an object counts as absent, which lets its tutorial be built again.
bool TutorialsController::GroupExists(std::int32_t index) const {
    const auto found = tutorialGroups.find(index);
    return found != tutorialGroups.end() && found->second;
}

// Overwrites whatever entry stands at `index`, so callers test `GroupExists` first; otherwise a
// live group would drop out of the map and `DestroyGroup` could no longer reach it.
engine::GameObject& TutorialsController::NewGroup(std::int32_t index) {
    engine::GameObject* group = engine::GameObject::Create(std::string(EnumNames::Name(static_cast<Tutorials>(index))));
    tutorialGroups[index] = group;
    return *group;
}

void TutorialsController::DestroyGroup(std::int32_t index) {
    const auto found = tutorialGroups.find(index);
    if (found == tutorialGroups.end()) return;
    if (found->second) engine::Object::Destroy(found->second.Get());
    tutorialGroups.erase(found);
}

engine::Routine TutorialsController::BuildSequence() {
    const bool vyndral = GameData::IsGame(Game::Vyndral);
    // The last index is 6 in Vyndral and 5 elsewhere. At index 6 Vyndral therefore goes on, while
    // another game finds 6 > 5 and removes the controller, the chain being over.
    if (ProfileInfo::TutorialIndex() > (vyndral ? 6 : 5)) {
        engine::Object::Destroy(gameObject());
        co_return;
    }
    const std::int32_t current = ProfileInfo::TutorialIndex();
    // Vyndral skips this tutorial by treating it as done. `OnVehicleBought` marks and saves but
    // sends no event, so the rebuild is run by hand. This relies on the index moving on once the
    // mark is set; if it stayed, the routine would call itself without end.
    if (vyndral && current == static_cast<std::int32_t>(Tutorials::buyVehicle)) {
        OnVehicleBought(EventId::VehicleBought, nullptr);
        co_yield BuildSequence();
        co_return;
    }
    const std::shared_ptr<AssetBundleLoadAssetOperation> loading = AssetBundleManager::LoadAssetAsync(
        AssetBundleManager::GameBundle("tutorials"), std::string(EnumNames::Name(Tutorial::TutorTemplate::TutorialHolder)),
        typeid(engine::ObjectTemplate));
    if (loading == nullptr) {
        engine::Debug::LogError("TutorialController: can't create load 'TutuorialHolder' operation");
        co_return;
    }
    // Builds can overlap during this wait, since each `Init` starts its own. The `GroupExists`
    // tests come after it, with no further wait before `NewGroup`, so two builds of one tutorial
    // can't both create its group.
    co_yield loading;
    const std::shared_ptr<engine::ObjectTemplate> holder = loading->GetAsset<engine::ObjectTemplate>();
    if (holder == nullptr) {
        engine::Debug::LogError("TutorialController: the bundle tutorials holds no 'TutorialHolder'");
        co_return;
    }
    switch (static_cast<Tutorials>(current)) {
        case Tutorials::battleTutorial:
            // Runs as a routine of its own, so the two events at the end are still sent by this
            // build.
            if (GameData::IsHangarScene() && HangarController::FirstEnter()) StartRoutine(GoToFirstMap());
            break;
        case Tutorials::enterName:
            // Either flag ends the step. No event is sent here, so the next build is run directly.
            if (ProfileInfo::nickEntered || ProfileInfo::nickRejected) {
                MarkDone(Tutorials::enterName);
                co_yield BuildSequence();
                co_return;
            }
            // Returns instead of breaking: a group that already stands must not be announced a
            // second time by the events at the end.
            if (GroupExists(current)) co_return;
            InstantiateTutorial<EnterNameTutorial>(*holder, NewGroup(current));
            break;
        case Tutorials::goToBattle:
            if (Done(Tutorials::goToBattle) || GroupExists(current)) co_return;
            InstantiateTutorial<GoToBattleTutorial>(*holder, NewGroup(current));
            break;
        case Tutorials::vehicleUpgrade: {
            // This test also absorbs the event from `OnModuleBought`, which arrives before
            // anything is marked. The index still points here, the group still stands, and the
            // build ends without touching the steps.
            if (GroupExists(current)) co_return;
            if (GoToModuleShopTutorial::HasUpgradedModule()) {
                // Marked before the event goes out, because the event leads to `Init` and a build
                // that reads the index; in the other order that build could pick this tutorial
                // again.
                MarkDone(Tutorials::vehicleUpgrade);
                SendCompleted(Tutorials::vehicleUpgrade);
                co_yield BuildSequence();
                co_return;
            }
            // The steps share one group, so a single `DestroyGroup(current)` removes them
            // together.
            engine::GameObject& group = NewGroup(current);
            InstantiateTutorial<GoToModuleShopTutorial>(*holder, group);
            InstantiateTutorial<BuyModuleUpgradeTutorial>(*holder, group);
            InstantiateTutorial<GoToBattleAfterModuleUpgradeTutorial>(*holder, group);
            InstantiateTutorial<GoBackTutorial>(*holder, group)->SetParams("Armory", current);
            break;
        }
        case Tutorials::buyCamouflage: {
            // Ownership is tested ahead of the group, the reverse of the module case, so a
            // camouflage already owned moves the chain on even while its group stands.
            if (GoToPatternShopTutorial::HasCamouflage()) {
                MarkDone(Tutorials::buyCamouflage);
                SendCompleted(Tutorials::buyCamouflage);
                co_yield BuildSequence();
                co_return;
            }
            if (GroupExists(current)) co_return;
            engine::GameObject& group = NewGroup(current);
            InstantiateTutorial<GoToPatternShopTutorial>(*holder, group);
            InstantiateTutorial<BuyPatternTutorial>(*holder, group);
            InstantiateTutorial<GoToBattleAfterBuyingCamoTutorial>(*holder, group);
            InstantiateTutorial<GoBackTutorial>(*holder, group)->SetParams("PatternShop", current);
            break;
        }
        case Tutorials::buySuperWeapons:
            if (GoToSuperWeaponTutorial::HasSuperWeaponBought()) {
                MarkDone(Tutorials::buySuperWeapons);
                SendCompleted(Tutorials::buySuperWeapons);
                co_yield BuildSequence();
                co_return;
            }
            if (BuyPatternTutorial::Instance() != nullptr || GoToBattleAfterBuyingCamoTutorial::Instance() != nullptr) {
                // The camouflage steps go at the end of this frame; build again once they are gone.
                co_yield engine::NextFrame{};
                co_yield BuildSequence();
                co_return;
            }
            // No group is made for this tutorial. The wrapper is shown whatever the player's
            // money; `OnMoneyCahnge` adjusts it on later changes.
            if (wrapperSuperWeapon) wrapperSuperWeapon->SetActive(true);
            break;
        // An index without a case builds nothing, yet the two events below still go out.
        default:
            break;
    }
    // Goes over all the groups, not just the new one. An entry can outlast its object, hence the
    // test.
    for (auto& [index, group] : tutorialGroups) {
        if (group) group->transform()->SetParent(transform(), false);
    }
    Dispatcher::SendLocalEvent(EventId::TutorialsInitialized);
    EventInfo_I started(current);
    Dispatcher::SendLocalEvent(EventId::TutorialStarted, &started);
}

engine::Routine TutorialsController::GoToFirstMap() {
    // Made once for the run: the tutorial battle's own matchmaker.
    static const di::ExtraBindings bindings = [](di::Context& context) {
        context.Bind<IMatchMaker>().FromInstance(std::make_shared<MatchMaker>()).WhenInjectedInto<di::Installer>();
    };
    HangarController* hangar = HangarController::Instance();
    // The profile is asked again here, and without a hangar controller the routine ends with no
    // battle entered and no retry.
    if (ProfileInfo::IsBattleTutorial() && hangar != nullptr) hangar->EnterBattle(GameData::GetTutorialMapId(), bindings);
    co_return;
}

// A later purchase finds the mark and returns, so it neither saves again nor restarts the chain.
void TutorialsController::OnCamoBought(EventId, EventInfo*) {
    if (Done(Tutorials::buyCamouflage)) return;
    MarkDone(Tutorials::buyCamouflage);
    ProfileInfo::SaveToServer(nullptr);
    SendCompleted(Tutorials::buyCamouflage);
}

void TutorialsController::OnModuleBought(EventId, EventInfo*) {
    // Nothing is marked: the module is still being delivered.
    if (!Done(Tutorials::vehicleUpgrade)) SendCompleted(Tutorials::vehicleUpgrade);
}

// Completes what `OnModuleBought` began: the mark and the save happen on delivery. No event is
// sent, so this handler doesn't start a build itself.
void TutorialsController::OnModuleReceived(EventId, EventInfo*) {
    if (Done(Tutorials::vehicleUpgrade)) return;
    MarkDone(Tutorials::vehicleUpgrade);
    ProfileInfo::SaveToServer(nullptr);
}

// `BuildSequence` also calls this directly with a null info, so the payload must stay unused.
void TutorialsController::OnVehicleBought(EventId, EventInfo*) {
    if (Done(Tutorials::buyVehicle)) return;
    MarkDone(Tutorials::buyVehicle);
    ProfileInfo::SaveToServer(nullptr);
}

void TutorialsController::OnConsumableBought(EventId, EventInfo*) {
    // Stands aside while the super weapon step is alive. The event alone proves too little, since
    // other consumables may raise it, so ownership is checked before marking.
    if (GoToSuperWeaponTutorial::Instance() != nullptr || Done(Tutorials::buySuperWeapons)) return;
    if (!GoToSuperWeaponTutorial::HasSuperWeaponBought()) return;
    MarkDone(Tutorials::buySuperWeapons);
    ProfileInfo::SaveToServer(nullptr);
}

void TutorialsController::OnMoneyCahnge(EventId, EventInfo*) {
    if (ProfileInfo::TutorialIndex() != static_cast<std::int32_t>(Tutorials::buySuperWeapons)) return;
    if (GoToSuperWeaponTutorial::Instance() == nullptr || !wrapperSuperWeapon) return;
    // Hides the wrapper when the money no longer suffices and shows it again when it does. Showing
    // it again needs the step's `Instance()` to stay set while the wrapper is inactive.
    wrapperSuperWeapon->SetActive(GoToSuperWeaponTutorial::CheckIfEnoughMoney());
}
