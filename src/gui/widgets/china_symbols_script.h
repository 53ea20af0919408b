// `ChinaSymbolsScript`: shows the text of a toolkit label through the engine's text mesh, whose
// dynamic font has the characters the label's bitmap font lacks, and keeps the label itself
// invisible. At most `maxChars` whole characters are shown. A component placed on the labels that
// need it; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"

namespace render {
class EngineTextMesh;
class Renderer;
}  // namespace render
namespace ui {
class TextMesh;
}

class ChinaSymbolsScript : public engine::Behaviour {
public:
    std::int32_t maxChars = 14;
    std::int32_t orderInLayer = 0;
    engine::Ref<ui::TextMesh> originalTextMesh;
    engine::Ref<render::EngineTextMesh> chinaTextMesh;
    engine::Ref<render::Renderer> rendererSelf;
    engine::Color color;

    void OnTextUpdate();
    void SetMaxChars();
    void HideOriginText();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HideOriginIfSeen();
};
