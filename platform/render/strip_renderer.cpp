/*
 * Guards the strip's widths and extends the stored field list. A refused width leaves the earlier
 * one in place. Fields() puts the strip's entries ahead of those a derived kind passes in, then
 * hands them to Renderer::Fields(), which puts its own in front.
 */
#include "platform/render/strip_renderer.h"

#include "platform/render/value_check.h"

namespace render {

void StripRenderer::SetStartWidth(float width) {
    if (AcceptAtLeast(width, 0.0f, "StripRenderer", "startWidth")) m_startWidth = width;
}

void StripRenderer::SetEndWidth(float width) {
    if (AcceptAtLeast(width, 0.0f, "StripRenderer", "endWidth")) m_endWidth = width;
}

std::vector<engine::FieldInfo> StripRenderer::Fields(std::vector<engine::FieldInfo> own) {
    std::vector<engine::FieldInfo> fields{engine::MakeField("startWidth", &StripRenderer::m_startWidth),
                                          engine::MakeField("endWidth", &StripRenderer::m_endWidth),
                                          engine::MakeField("startColor", &StripRenderer::m_startColor),
                                          engine::MakeField("endColor", &StripRenderer::m_endColor)};
    for (engine::FieldInfo& field : own) fields.push_back(std::move(field));
    // For a trail the list runs from materials through startWidth to autodestruct.
    return Renderer::Fields(std::move(fields));
}

}  // namespace render
