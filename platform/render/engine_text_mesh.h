// `render::EngineTextMesh`: the engine's own text mesh (named apart from the toolkit's
// `ui::TextMesh`), drawn with a dynamic font, so it shows every character that the toolkit's
// bitmap fonts lack. Headless it keeps its text and colour; its draw order is the sorting order of
// the renderer on its object. A component; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"

namespace render {

class EngineTextMesh : public engine::Behaviour {
public:
    std::string text;
    engine::Color color = engine::Color::white();
};

}  // namespace render
