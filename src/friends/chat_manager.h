// `ChatManager`: the chat service, made with the hangar on its own object and ended with it.
// Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ChatManager : public engine::Behaviour {};
