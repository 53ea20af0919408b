#include "src/hangar/sticker_kit.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(StickerKit);
