// `DummyHelicopterBotAI`: the brain a bot helicopter carries on a client that is not the master, so
// that code asking for a bot's brain or behaviour finds one. Its routines are never started there,
// so it steers and fires nothing. Owned by the vehicle's controller; main thread only.
#pragma once

#include "src/bots/brains/helicopter_bot_ai.h"

class DummyHelicopterBotAI final : public HelicopterBotAI {
public:
    using HelicopterBotAI::HelicopterBotAI;
};
