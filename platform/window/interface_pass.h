// Draws the interface under one toolkit camera: its sprites (plain, sliced, tiled) as quads at the
// bounds the toolkit computes, buttons without a sprite of their own as their hit boxes, and its
// labels' built text in glyphs (each over a one-pixel dark shadow) laid out by the toolkit font's
// fixed advances, so a label covers the box GetMeshBounds() names. Items are drawn far to near
// (greater z first) and by sorting order; a sprite's colour is its frame's tint (fixed per frame
// name, as the atlases hold no pixels) times its own colour, a bare button's the tint of its
// object's name. Vertices go into one buffer reserved at start; nothing allocates per frame.
// Owned by the Window; main thread with its GL context current.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/vector3.h"
#include "platform/window/gl_program.h"
#include "platform/window/glyph_atlas.h"

namespace engine {
class Behaviour;
class GameObject;
}
namespace ui {
class UICamera;
}

namespace window {

class InterfacePass {
public:
    static constexpr int kMaxItems = 8192;
    static constexpr int kMaxQuads = 32768;

    InterfacePass() = default;
    ~InterfacePass();
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    bool Init(const std::string& fontFile, std::string& error);
    // Draws the items under the camera's object into the bound viewport, and with `loose` also
    // those under no toolkit camera at all.
    void Draw(const ui::UICamera& camera, bool loose);

    // The tint of a sprite frame of this name.
    static engine::Color FrameTint(std::string_view frameName);

private:
    struct Item {
        float z;
        int32_t order;
        int sequence;
        const engine::Behaviour* what;
    };
    struct Vertex {
        float x, y, z, u, v;
        float color[4];
    };

    void Collect(const engine::GameObject& object);
    void CollectOwn(const engine::GameObject& object);
    // Items of the subtree that no toolkit camera holds.
    void CollectLoose(const engine::GameObject& object);
    void Quad(const engine::Matrix4x4& pose, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, engine::Color color);
    void AddSprite(const engine::Behaviour& sprite);
    void AddLabel(const engine::Behaviour& label);
    void AddButton(const engine::Behaviour& hitBox);

    GlProgram m_program;
    int m_projection = -1;
    GlyphAtlas m_glyphs;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    std::vector<Item> m_items;
    std::vector<Vertex> m_vertices;
    float m_unitsPerPixel = 1.0f;
};

}  // namespace window
