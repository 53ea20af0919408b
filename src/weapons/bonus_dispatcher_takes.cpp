/*
 * Settles on each client what a take request does: the first request for a bonus wins, the value
 * is worked out for the taker and `ItemTaken` goes out. `OnItemTakenTry` marks the bonus taken
 * before it credits anyone, and on the master it ends with `RemoveFromRoom`. `Credit` builds the
 * event through `RecalcBonusValueForItem`, which looks up owner and taker in
 * `BattleState::allVehicles`. `CleanRoom` lets the master remove bonuses that are marked taken but
 * still stand in the list.
 */
#include "src/weapons/bonus_dispatcher.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_item.h"

namespace {

constexpr std::int32_t kBonusDispatcherTakesSilverStep = 20;
constexpr std::int32_t kBonusDispatcherTakesExperienceStep = 5;

VehicleController* BonusDispatcherTakesRegistered(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

}  // namespace

void BonusDispatcher::OnItemTakenTry(EventId /*id*/, EventInfo* info) {
    const auto* request = dynamic_cast<const EventInfo_II*>(info);
    if (request == nullptr) return;
    const auto found = std::ranges::find_if(bonusItems, [&](const BonusItem* item) { return item->Id() == request->int1; });
    if (found == bonusItems.end() || (*found)->IsTaken()) return;
    BonusItem& item = **found;
    // Set before the credit, so a second request for the same bonus stops at the `IsTaken` check
    // above and pays nothing.
    item.SetIsTaken(true);
    const std::int32_t taker = request->int2;
    if (BattleState::IsMasterClient()) {
        const VehicleController* vehicle = BonusDispatcherTakesRegistered(taker);
        const bool bot = vehicle != nullptr && vehicle->IsBot();
        // A remote human's take of a bonus without `syncByMaster` is not credited here, because
        // that player's own client does it in the branch below; crediting both would pay twice.
        if (bot || taker == BattleState::MyPlayerId() || item.syncByMaster) Credit(item, taker, true);
        RemoveFromRoom(item);
    } else if (!item.syncByMaster) {
        Credit(item, taker, false);
    }
}

void BonusDispatcher::Credit(const BonusItem& item, std::int32_t takerId, bool fromMaster) {
    EventInfo_III taken(static_cast<std::int32_t>(item.bonusType), RecalcBonusValueForItem(item, takerId), takerId);
    if (!fromMaster) {
        Dispatcher::Send(EventId::ItemTaken, &taken, Dispatcher::EventTargetType::Local);
        return;
    }
    const VehicleController* vehicle = BonusDispatcherTakesRegistered(takerId);
    if (vehicle != nullptr && vehicle->IsBot()) {
        Dispatcher::Send(EventId::ItemTaken, &taken, Dispatcher::EventTargetType::ToMaster);
    } else {
        Dispatcher::Send(EventId::ItemTaken, &taken, Dispatcher::EventTargetType::ToSpecific, takerId);
    }
}

void BonusDispatcher::RemoveFromRoom(BonusItem& item) {
    net::RaiseEventOptions options;
    // Takes the cached spawn event with this bonus id out of the room, so that a player who joins
    // later does not spawn a bonus that is gone.
    options.CachingOption = net::EventCaching::RemoveFromRoomCache;
    net::Network::RaiseEvent(BONUS_SPAWN_EVENT, net::Value(net::Hashtable{{"bonusNetId", net::Value(item.Id())}}),
                             options, true);
    if (net::Network::FindView(item.Id()) == &item.NetView()) net::Network::Destroy(item.NetView());
    engine::Object::Destroy(item.gameObject());
}

void BonusDispatcher::CleanRoom() {
    if (!BattleState::IsMasterClient()) return;
    // Destruction waits for the end of the frame, so the list stays as it is meanwhile.
    for (BonusItem* item : bonusItems) {
        // A client that was not master when the take came in has only marked the bonus; once it is
        // master, this pass finishes the removal.
        if (item->IsTaken()) RemoveFromRoom(*item);
    }
}

std::int32_t BonusDispatcher::RecalcBonusValueForItem(const BonusItem& item, std::int32_t takerId) {
    const std::int32_t amount = item.Info().amount;
    const VehicleController* owner = BonusDispatcherTakesRegistered(item.Info().ownerId);
    const VehicleController* taker = BonusDispatcherTakesRegistered(takerId);
    // The plain amount stands unless both vehicles are registered, so a bonus whose owner id
    // matches no vehicle is never rescaled.
    if (owner == nullptr || taker == nullptr || !VehicleController::AreClanmates(owner, taker)) return amount;
    switch (item.bonusType) {
        case BonusType::Silver:
            // The product loses its fraction before the rounding: a ratio of 0.3 on 55 silver
            // gives 16.5 and enters `Round` as 16.
            return MiscTools::Round(static_cast<std::int32_t>(GameData::ClanmateSilverBonusRatio * static_cast<float>(amount)),
                                    kBonusDispatcherTakesSilverStep, true);
        case BonusType::Experience:
            return MiscTools::Round(static_cast<std::int32_t>(GameData::ClanmateScoreBonusRatio * static_cast<float>(amount)),
                                    kBonusDispatcherTakesExperienceStep, true);
        default:
            return amount;
    }
}
