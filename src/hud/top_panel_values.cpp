/*
 * Holds the state of the prolongation offer and writes the gold-rush pot and section, all through
 * the one panel that Awake registers. ShowCriticalTime only stores the flag and price, which
 * CriticalTime and OfferPrice read back, while the own vehicle's appearance refreshes the
 * gold-rush part from GoldRushState.
 */
#include "src/hud/top_panel_values.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/base/gold_rush_state.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(TopPanelValues, KR_FIELD(goldRushSection), KR_FIELD(goldRushAward));

namespace {

TopPanelValues* g_instance = nullptr;

}  // namespace

TopPanelValues* TopPanelValues::Instance() { return g_instance; }

void TopPanelValues::ShowCriticalTime(bool shown, std::int32_t price) {
    if (g_instance == nullptr) return;
    g_instance->criticalTime = shown;
    // A takedown stores its price too, so OfferPrice gives the last price passed, whether or not
    // the offer is up.
    g_instance->offerPrice = price;
}

bool TopPanelValues::CriticalTime() { return g_instance != nullptr && g_instance->criticalTime; }

void TopPanelValues::SetGoldRushAward(std::int32_t award) {
    if (g_instance == nullptr || !g_instance->goldRushAward) return;
    g_instance->goldRushAward->SetText(std::to_string(award));
}

void TopPanelValues::SwitchGoldRush(bool on) {
    if (g_instance == nullptr || !g_instance->goldRushSection) return;
    g_instance->goldRushSection->SetActive(on);
}

void TopPanelValues::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    SetGoldRushAward(GoldRushState::TotalStake());
    // Both conditions are needed; a local leader without award permission leaves the section
    // hidden.
    SwitchGoldRush(GoldRushState::Leader() == BattleState::MyPlayerId() && GoldRushState::AwardPermission());
}

void TopPanelValues::Awake() {
    g_instance = this;
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &TopPanelValues::OnMainTankAppeared}, 4);
}

void TopPanelValues::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &TopPanelValues::OnMainTankAppeared});
    // The test keeps a panel that has already been replaced from clearing its successor's pointer.
    if (g_instance == this) g_instance = nullptr;
}
