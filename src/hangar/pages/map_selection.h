// `MapSelection`: the hangar's map selection screen, found in the hangar scene. Owned by its
// object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class MapSelection : public engine::Behaviour {};
