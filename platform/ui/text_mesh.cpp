/*
 * Keeps a label's settings and builds its shown text and bounds from them on demand. Setters that
 * affect the build mark the mesh dirty, and those for text, font and scale then raise their notice
 * while the old build is still in place. Commit, called directly or by LateUpdate, strips colour
 * codes, cuts to the character limit and measures the result.
 */
#include "platform/ui/text_mesh.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/font.h"
#include "platform/ui/inline_color.h"

namespace ui {

void TextMesh::SetText(std::string_view value) {
    if (value == m_text) return;
    m_text = value;
    MarkDirty();
    OnTextChanged.Invoke();
}

// Looks the font up by name on each call; a stored name that is not found falls back to the
// default font.
const Font& TextMesh::font() const {
    const Font* found = Font::Find(m_fontName);
    return found != nullptr ? *found : Font::Default();
}

void TextMesh::SetFont(std::string_view name) {
    if (Font::Find(name) == nullptr) {
        engine::Debug::LogError("TextMesh: unknown font \"" + std::string(name) + "\"");
        return;
    }
    if (name == m_fontName) return;
    m_fontName = name;
    MarkDirty();
    OnFontChanged.Invoke();
}

void TextMesh::SetColor(engine::Color value) {
    if (value == m_color) return;
    m_color = value;
    MarkDirty();
}

void TextMesh::SetAnchor(Anchor value) {
    if (value == m_anchor) return;
    m_anchor = value;
    MarkDirty();
}

void TextMesh::SetScale(engine::Vector3 value) {
    if (value == m_scale) return;
    m_scale = value;
    MarkDirty();
    OnScaleChanged.Invoke();
}

void TextMesh::SetMaxChars(int value) {
    // Clamped before the comparison, so setting -5 on a label already at 0 changes nothing.
    value = std::max(0, value);
    if (value == m_maxChars) return;
    m_maxChars = value;
    MarkDirty();
}

void TextMesh::SetInlineStyling(bool value) {
    if (value == m_inlineStyling) return;
    m_inlineStyling = value;
    MarkDirty();
}

engine::Bounds TextMesh::GetEstimatedMeshBoundsForString(std::string_view value) const {
    const Font& f = font();
    const TextExtent extent = f.Measure(value, m_inlineStyling, std::max(0, m_maxChars));
    const float width = extent.width * m_scale.x;
    const float height = static_cast<float>(extent.lines) * f.lineHeight() * m_scale.y;
    // The anchor is the point of the text's box that sits on the label's origin.
    const engine::Vector2 a = AnchorFraction(m_anchor);
    // Two lines of height 20 at scale 1.5 make a height of 60; with an anchor fraction of 1 in y
    // the centre lies at -30.
    const engine::Vector3 centre{(0.5f - a.x) * width, (0.5f - a.y) * height, 0.0f};
    return {centre, {width, height, 0.0f}};
}

void TextMesh::Commit() {
    if (!m_dirty) return;
    m_dirty = false;
    if (m_inlineStyling) {
        StripInlineColors(m_text, m_formatted);
    } else {
        m_formatted.assign(m_text);
    }
    // Cut at the last whole character that fits, never inside a UTF-8 sequence.
    size_t end = 0;
    // Runs on the stripped text, so colour codes do not use up the limit. With a limit of 2, "éab"
    // is cut at byte 3 to "éa".
    for (int shown = 0; end < m_formatted.size() && shown < m_maxChars; ++shown) DecodeUtf8(m_formatted, end);
    m_formatted.resize(end);
    // Takes the raw text because the estimate applies the styling and the limit itself.
    m_bounds = GetEstimatedMeshBoundsForString(m_text);
}

void TextMesh::LateUpdate() { Commit(); }

// The built text, the bounds and the dirty flag are not stored; the flag starts true, so the first
// Commit builds even if no setter ran.
const bool TextMesh::s_registered = engine::ComponentRegistry::RegisterClass<TextMesh, void>(
    engine::ComponentRegistry::Kind::Component, "TextMesh",
    {engine::MakeField("text", &TextMesh::m_text), engine::MakeField("font", &TextMesh::m_fontName),
     engine::MakeField("color", &TextMesh::m_color), engine::MakeField("anchor", &TextMesh::m_anchor),
     engine::MakeField("scale", &TextMesh::m_scale), engine::MakeField("maxChars", &TextMesh::m_maxChars),
     engine::MakeField("inlineStyling", &TextMesh::m_inlineStyling),
     engine::MakeField("sortingOrder", &TextMesh::m_sortingOrder)});

}  // namespace ui
