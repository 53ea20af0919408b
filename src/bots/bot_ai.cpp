#include "src/bots/bot_ai.h"

#include "platform/engine/wait_instructions.h"
#include "src/core/dispatcher.h"

BotAI::~BotAI() { UnsubscribeHandlers(); }

engine::Routine BotAI::DelayAndStartBot() {
    m_started = false;
    co_yield engine::WaitSeconds{1.0f};
    m_started = true;
}

void BotAI::SubscribeHandlers() {
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BotAI::OnBotBehaviourVehicleKilled}, 3);
    Dispatcher::Subscribe(EventId::TankTakesDamage, {this, &BotAI::OnBotBehaviourTakesDamage}, 3);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &BotAI::OnBotBehaviourVehicleLeft}, 4);
    Dispatcher::Subscribe(EventId::BonusDestroyed, {this, &BotAI::OnBotBehaviourBonusDestroyed}, 4);
}

void BotAI::UnsubscribeHandlers() {
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BotAI::OnBotBehaviourVehicleKilled});
    Dispatcher::Unsubscribe(EventId::TankTakesDamage, {this, &BotAI::OnBotBehaviourTakesDamage});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &BotAI::OnBotBehaviourVehicleLeft});
    Dispatcher::Unsubscribe(EventId::BonusDestroyed, {this, &BotAI::OnBotBehaviourBonusDestroyed});
}
