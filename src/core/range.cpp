#include "src/core/range.h"

#include "platform/engine/mathf.h"
#include "src/core/number_text.h"

namespace Kroval::Range {

float Range::Lerp(float f) const { return engine::Mathf::Lerp(min, max, f); }

std::string Range::ToString() const {
    return "[" + NumberText::FormatFloat(min) + ";" + NumberText::FormatFloat(max) + "]";
}

}  // namespace Kroval::Range
