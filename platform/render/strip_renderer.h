// The common part of the renderers that draw a strip through points (lines and trails): a width
// and a colour that run from the strip's start to its end. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/render/renderer.h"

namespace render {

class StripRenderer : public Renderer {
public:
    float startWidth() const { return m_startWidth; }
    // A negative or NaN width is refused with an error line.
    void SetStartWidth(float width);
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float width);
    const engine::Color& startColor() const { return m_startColor; }
    void SetStartColor(engine::Color color) { m_startColor = color; }
    const engine::Color& endColor() const { return m_endColor; }
    void SetEndColor(engine::Color color) { m_endColor = color; }

protected:
    StripRenderer() = default;
    // The renderer's and the strip's stored fields followed by `own`.
    static std::vector<engine::FieldInfo> Fields(std::vector<engine::FieldInfo> own);

private:
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    engine::Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_endColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace render
