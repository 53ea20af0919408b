// `ChatButton`: the hangar's chat button, found in the hangar scene. Owned by its object; main
// thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ChatButton : public engine::Behaviour {};
