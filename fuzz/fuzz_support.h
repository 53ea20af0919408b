// What the fuzz targets share: the log kept quiet (decoders of outside bytes log what they refuse,
// and a line per input would drown the fuzzer) and a check that aborts where libFuzzer sees it.
#pragma once

#include "platform/engine/debug.h"

namespace kr_fuzz {

inline void QuietLog() { engine::Debug::SetMinimumLevel(engine::LogLevel::Exception); }

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace kr_fuzz
