// The guided weapons' sounds from a sound collection: the kit of one purpose, narrowed for the
// default event, an unknown object kind and distance 0, played by a positioned player. Stateless;
// main thread only.
#pragma once

#include <memory>

#include "platform/engine/vector3.h"
#include "src/fx/audio/sound_enums.h"

class SoundsCollectionData;

// Nothing without a collection.
void PlayCollectionSound(const std::shared_ptr<SoundsCollectionData>& sounds, SoundsCollectionEnum type,
                         engine::Vector3 position);
