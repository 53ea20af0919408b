#include "src/friends/chat_controller.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ChatController);

ChatController::~ChatController() = default;
