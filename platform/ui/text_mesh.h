// A text label of the toolkit: text, font, colour, anchor, scale, a maximum number of characters
// and inline colour codes ("^C" and RRGGBBAA). Setting a value marks the mesh for building;
// `Commit` builds it now, otherwise it is built in the late update of the frame. Changes of text,
// font and scale are announced at once. Bounds are in the label's local space, from the font's
// fixed advances (docs/font_metrics.md). A behaviour; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/vector3.h"
#include "platform/ui/anchor.h"

namespace ui {

class Font;

class TextMesh : public engine::Behaviour {
public:
    engine::Event<> OnTextChanged;
    engine::Event<> OnFontChanged;
    engine::Event<> OnScaleChanged;

    const std::string& text() const { return m_text; }
    void SetText(std::string_view value);
    const Font& font() const;
    // An unknown font name is refused with a logged error.
    void SetFont(std::string_view name);
    engine::Color color() const { return m_color; }
    void SetColor(engine::Color value);
    Anchor anchor() const { return m_anchor; }
    void SetAnchor(Anchor value);
    engine::Vector3 scale() const { return m_scale; }
    void SetScale(engine::Vector3 value);
    // Characters beyond this many are not shown; a negative value is taken as 0.
    int maxChars() const { return m_maxChars; }
    void SetMaxChars(int value);
    bool inlineStyling() const { return m_inlineStyling; }
    void SetInlineStyling(bool value);
    // Higher draws in front.
    int32_t SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t value) { m_sortingOrder = value; }

    // Builds the mesh now when anything changed since the last build.
    void Commit();
    bool IsDirty() const { return m_dirty; }
    // The text as built (colour codes removed when styling is on, cut to `maxChars`).
    const std::string& FormattedText() const { return m_formatted; }
    // Bounds of the built mesh.
    engine::Bounds GetMeshBounds() const { return m_bounds; }
    // Bounds the mesh would have with `value` as its text, without building anything.
    engine::Bounds GetEstimatedMeshBoundsForString(std::string_view value) const;

    void LateUpdate() override;

private:
    // Registers the stored fields (private, so registered from class scope).
    static const bool s_registered;

    void MarkDirty() { m_dirty = true; }

    std::string m_text;
    std::string m_fontName = "Default";
    engine::Color m_color = engine::Color::white();
    Anchor m_anchor = Anchor::UpperLeft;
    engine::Vector3 m_scale = engine::Vector3::one();
    int m_maxChars = 16;
    bool m_inlineStyling = true;
    int32_t m_sortingOrder = 0;

    bool m_dirty = true;
    std::string m_formatted;
    engine::Bounds m_bounds;
};

}  // namespace ui
