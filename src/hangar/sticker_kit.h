// `StickerKit`: marks a vehicle model's decal object. Its renderer carries the decal and is never
// outlined. A component on the decal object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "src/fx/cameras/outline_exempt.h"

class StickerKit : public engine::Behaviour, public OutlineExempt {};
