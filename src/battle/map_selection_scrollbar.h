// `MapSelectionScrollbar`: the scroll bar of the hangar's map list, found in the hangar scene.
// Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class MapSelectionScrollbar : public engine::Behaviour {};
