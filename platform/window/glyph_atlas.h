// The labels' glyphs, rasterised once from a TrueType font (DejaVu Sans through FreeType) into one
// single-channel texture: Latin, Latin-1 and the basic Cyrillic letters, each in a cell one line
// high at its own advance, and a white patch for untextured quads. Other characters show as '?'.
// Owned by the interface pass; main thread with the window's GL context current.
#pragma once

#include <array>
#include <string>

namespace window {

struct GlyphCell {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // texture corners; v0 at the line's top
    bool present = false;
};

class GlyphAtlas {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False, with the reason in `error`, when the font cannot be read.
    bool Build(const std::string& fontFile, std::string& error);
    unsigned texture() const { return m_texture; }
    // The cell of `c`, or that of '?' for a character the atlas lacks.
    const GlyphCell& Cell(char32_t c) const;
    // Texture coordinates inside the white patch.
    float whiteU() const { return m_whiteU; }
    float whiteV() const { return m_whiteV; }

private:
    static constexpr char32_t kCyrillicFirst = 0x400;
    static constexpr int kLatinCount = 256;
    static constexpr int kCyrillicCount = 0x60;
    static int Slot(char32_t c);

    unsigned m_texture = 0;
    std::array<GlyphCell, kLatinCount + kCyrillicCount> m_cells{};
    float m_whiteU = 0.0f;
    float m_whiteV = 0.0f;
};

}  // namespace window
