/*
 * Maps each brain to its current behaviour; a destroyed behaviour erases the entry only if it is
 * still the current one, so its successor stays.
 */
#include "src/bots/bot_behaviour.h"

BotBehaviour::~BotBehaviour() {
    const auto found = s_current.find(&m_brain);
    if (found != s_current.end() && found->second == this) s_current.erase(found);
}

BotBehaviour* BotBehaviour::CurrentBehaviour(const BotAI& brain) {
    const auto found = s_current.find(&brain);
    return found != s_current.end() ? found->second : nullptr;
}

void BotBehaviour::MakeCurrent() { s_current[&m_brain] = this; }
