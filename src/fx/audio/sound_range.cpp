/*
 * Registers the stored fields of a sound range record.
 */
#include "src/fx/audio/sound_range.h"

#include "platform/engine/component_registry.h"

KR_RECORD(SoundRange, KR_FIELD(rangeType), KR_FIELD(range));
