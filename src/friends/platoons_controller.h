// `PlatoonsController`: keeps the list of platoons; made at start-up on its own object and kept
// for the run. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class PlatoonsController : public engine::Behaviour {};
