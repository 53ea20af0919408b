#include "src/core/range.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "src/core/number_text.h"

// Stored as {"min": .., "max": ..} inside authored records (tuning ranges, sound ranges).
KR_RECORD(Kroval::Range::Range, KR_FIELD(min), KR_FIELD(max));

namespace Kroval::Range {

float Range::Lerp(float f) const { return engine::Mathf::Lerp(min, max, f); }

float Range::Random() const { return engine::Random::Range(min, max); }

std::string Range::ToString() const {
    return "[" + NumberText::FormatFloat(min) + ";" + NumberText::FormatFloat(max) + "]";
}

}  // namespace Kroval::Range
