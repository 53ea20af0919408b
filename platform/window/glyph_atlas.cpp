/*
 * Draws the font's characters into a bitmap in memory, packed left to right in rows one line high,
 * then uploads it as a single red-channel texture. Build fills the cell table while it places the
 * glyphs; Cell later turns a character into a slot of that table and falls back to '?' when there
 * is no slot or it was never filled. FreeType is used only inside Build, while the texture lives
 * until the destructor.
 */
#include "platform/window/glyph_atlas.h"

#include <algorithm>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/window/gl_api.h"

namespace window {
namespace {

constexpr int kPixelHeight = 32;
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 512;
constexpr int kWhitePatch = 4;

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (m_texture != 0) glDeleteTextures(1, &m_texture);
}

int GlyphAtlas::Slot(char32_t c) {
    // Latin characters use their code as the slot and Cyrillic follows: U+0410 goes to 256 + 16 =
    // 272.
    if (c < kLatinCount) return static_cast<int>(c);
    if (c >= kCyrillicFirst && c < kCyrillicFirst + kCyrillicCount) return kLatinCount + static_cast<int>(c - kCyrillicFirst);
    return -1;
}

const GlyphCell& GlyphAtlas::Cell(char32_t c) const {
    const int slot = Slot(c);
    if (slot >= 0 && m_cells[static_cast<size_t>(slot)].present) return m_cells[static_cast<size_t>(slot)];
    return m_cells['?'];
}

bool GlyphAtlas::Build(const std::string& fontFile, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType did not start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        error = "cannot read the font " + fontFile;
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelHeight);
    // FreeType gives these metrics in 64ths of a pixel, so the shift leaves whole pixels: 1152
    // becomes 18. The descender is negative, so subtracting it adds the part below the baseline.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    for (int y = 0; y < kWhitePatch; ++y) std::fill_n(&pixels[static_cast<size_t>(y) * kAtlasWidth], kWhitePatch, 255);
    // The centre of texel 1 of the 4 by 4 patch, where linear filtering meets nothing but white.
    m_whiteU = 1.5f / kAtlasWidth;
    m_whiteV = 1.5f / kAtlasHeight;

    int penX = kWhitePatch + 1, penY = 0;
    const auto place = [&](char32_t c) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return;
        const FT_GlyphSlot glyph = face->glyph;
        // At least 1, so that no cell has zero width.
        const int advance = std::max(1, static_cast<int>(glyph->advance.x >> 6));
        // The extra 1 is the blank column after each cell, which keeps linear filtering from
        // picking up the neighbour's ink. A new row leaves a blank line for the same reason.
        if (penX + advance + 1 > kAtlasWidth) {
            penX = 0;
            penY += lineHeight + 1;
        }
        // When the atlas is full the glyph's cell stays not present, so Cell shows '?' for it.
        if (penY + lineHeight > kAtlasHeight) return;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // bitmap_top is the height of the bitmap's top above the baseline: with ascender 30
            // and bitmap_top 24 the ink starts 6 rows below the cell's top. Ink outside the cell
            // is cut off, so it cannot spill into another glyph.
            const int y = penY + ascender - glyph->bitmap_top + static_cast<int>(row);
            if (y < penY || y >= penY + lineHeight) continue;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = penX + glyph->bitmap_left + static_cast<int>(column);
                if (x < penX || x >= penX + advance) continue;
                pixels[static_cast<size_t>(y) * kAtlasWidth + static_cast<size_t>(x)] =
                    bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
            }
        }
        GlyphCell& cell = m_cells[static_cast<size_t>(Slot(c))];
        cell.u0 = static_cast<float>(penX) / kAtlasWidth;
        cell.u1 = static_cast<float>(penX + advance) / kAtlasWidth;
        cell.v0 = static_cast<float>(penY) / kAtlasHeight;
        cell.v1 = static_cast<float>(penY + lineHeight) / kAtlasHeight;
        cell.present = true;
        penX += advance + 1;
    };
    // The control ranges 0x00 to 0x1F and 0x7F to 0x9F are not placed and show as '?'.
    for (char32_t c = 0x20; c < 0x7F; ++c) place(c);
    for (char32_t c = 0xA0; c < 0x100; ++c) place(c);
    for (char32_t c = kCyrillicFirst; c < kCyrillicFirst + kCyrillicCount; ++c) place(c);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Rows are packed single bytes. GL's default alignment of 4 would misread them if the width
    // were ever not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

}  // namespace window
