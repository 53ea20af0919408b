// `SoundRange`: one range of a sound event and the parameter it drives (pitch, volume, hearing
// distance or their random variants). A stored record inside sound assets; any thread.
#pragma once

#include "src/core/range.h"
#include "src/fx/audio/sound_enums.h"

struct SoundRange {
    SoundRangeEnum RangeType() const { return rangeType; }
    const Kroval::Range::Range& Range() const { return range; }

    SoundRangeEnum rangeType = SoundRangeEnum::Pitch;
    Kroval::Range::Range range;
};
