// `KR::Models::Leagues::Settings`: how the leagues are shown, the colour of each league's cup. One,
// held by the project installer and bound as an instance, or set on an interface component in the
// scene; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/color.h"
#include "src/data/league.h"

namespace KR::Models::Leagues {

class LeagueCupColor {
public:
    League league = League::None;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
};

class Settings {
public:
    std::vector<LeagueCupColor> colors;

    // The first entry's colour for the league; an all-zero colour counts as none.
    std::optional<engine::Color> CupColor(League league) const {
        for (const LeagueCupColor& entry : colors) {
            if (entry.league != league) continue;
            const engine::Color& c = entry.color;
            if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f) return std::nullopt;
            return c;
        }
        return std::nullopt;
    }
};

}  // namespace KR::Models::Leagues
