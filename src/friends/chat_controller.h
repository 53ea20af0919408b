// `ChatController`: the hangar's chat window, made from the title's chat wrapper template under
// the hangar's chat anchor. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ChatController : public engine::Behaviour {
public:
    // Out of line, so whatever uses the class links the source that registers it for templates.
    ~ChatController() override;
};
