// `KR::Models::Leagues::Settings`: how the leagues are shown (their cup colours). One, held by the
// project installer and bound as an instance; main thread only.
#pragma once

#include <vector>

#include "platform/engine/color.h"

namespace KR::Models::Leagues {

class Settings {
public:
    std::vector<engine::Color> colors;
};

}  // namespace KR::Models::Leagues
