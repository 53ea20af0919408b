/*
 * Builds one vertex list per toolkit camera and sends it to GL in a single draw call. Draw gathers
 * items from the object tree, sorts them, turns them into coloured quads through AddSprite,
 * AddLabel or AddButton, then uploads the lot. Solid fills and glyphs share one shader and one
 * texture, so the list needs no splitting into batches and the sorted order survives as triangle
 * order. Init has to succeed before the first Draw, since it makes the buffers and reserves the
 * space that bounds later frames.
 */
#include "platform/window/interface_pass.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/font.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/window/camera_matrices.h"
#include "platform/window/gl_api.h"

namespace window {
namespace {

// Positions arrive already in world space, because Quad applies the item's pose on the CPU. That
// lets items with different transforms share one draw call and one matrix.
constexpr const char* kInterfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 texel;
out vec4 tint;
void main() {
    texel = uv;
    tint = color;
    gl_Position = projection * vec4(position, 1.0);
}
)";

// Only the texture's red channel is read, and it scales opacity alone, so a glyph's soft edge
// fades out without darkening its colour.
constexpr const char* kInterfaceFragmentShader = R"(#version 330 core
in vec2 texel;
in vec4 tint;
uniform sampler2D glyphs;
out vec4 fragColor;
void main() {
    fragColor = vec4(tint.rgb, tint.a * texture(glyphs, texel).r);
}
)";

// The interface spans this many world units in front of and behind its camera.
constexpr float kDepthRange = 10000.0f;
// A sliced sprite's rim is drawn this much darker than its middle.
constexpr float kRimShade = 0.7f;
// Each glyph has a dark copy one pixel down and right beneath it, so text reads on any background.
constexpr engine::Color kTextShadow{0.0f, 0.0f, 0.0f, 0.6f};

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

InterfacePass::~InterfacePass() {
    if (m_vertexArray != 0) glDeleteVertexArrays(1, &m_vertexArray);
    if (m_vertexBuffer != 0) glDeleteBuffers(1, &m_vertexBuffer);
}

// An FNV-1a hash of the name picks the colour, so equal names get equal tints in every run. Its
// three low bytes become the channels, from 0.35 to 0.85: a byte of 51 gives 0.35 + 0.5 * 51 / 255
// = 0.45. The range keeps tints away from both black and white.
engine::Color InterfacePass::FrameTint(std::string_view frameName) {
    uint32_t hash = 2166136261u;
    for (char c : frameName) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const auto channel = [hash](int shift) { return 0.35f + 0.5f * static_cast<float>((hash >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

bool InterfacePass::Init(const std::string& fontFile, std::string& error) {
    if (!m_program.Build(kInterfaceVertexShader, kInterfaceFragmentShader, error)) return false;
    if (!m_glyphs.Build(fontFile, error)) return false;
    m_projection = m_program.Uniform("projection");
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 6 * static_cast<GLsizeiptr>(sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    m_items.reserve(kMaxItems);
    // Quad measures against this capacity, so the reservation is also the limit that keeps the
    // list from reallocating. It matches the vertex count given to the GL buffer above.
    m_vertices.reserve(static_cast<size_t>(kMaxQuads) * 6);
    return true;
}

// Walks depth first, parent before children, which fixes the sequence numbers that settle ties: at
// equal z and order a child lands over its parent. A child skipped as inactive or destroyed takes
// its whole subtree with it.
void InterfacePass::Collect(const engine::GameObject& object) {
    CollectOwn(object);
    const engine::Transform& pose = *object.transform();
    for (int i = 0; i < pose.childCount(); ++i) {
        const engine::GameObject* child = pose.GetChild(i)->gameObject();
        if (!child->IsDestroyed() && child->activeInHierarchy()) Collect(*child);
    }
}

void InterfacePass::CollectOwn(const engine::GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(object.GetComponentAt(i));
        if (behaviour == nullptr || !behaviour->enabled()) continue;
        int32_t order = 0;
        if (const auto* sprite = dynamic_cast<const ui::BaseSprite*>(behaviour)) {
            order = sprite->SortingOrder();
        } else if (const auto* label = dynamic_cast<const ui::TextMesh*>(behaviour)) {
            order = label->SortingOrder();
        } else if (dynamic_cast<const ui::HitBox*>(behaviour) != nullptr) {
            // A button that has no sprite of its own shows as its hit box.
            if (object.GetComponent<ui::UIItem>() == nullptr || object.GetComponent<ui::BaseSprite>() != nullptr) continue;
        } else {
            continue;
        }
        // At the cap the object's remaining components are left out. The vector was reserved to
        // this size, so it does not grow during a frame.
        if (m_items.size() >= static_cast<size_t>(kMaxItems)) return;
        m_items.push_back({object.transform()->position().z, order, static_cast<int>(m_items.size()), behaviour});
    }
}

// Stops at an object holding a toolkit camera, subtree and all; otherwise the loose walk would
// gather items that the camera's own Draw already collects.
void InterfacePass::CollectLoose(const engine::GameObject& object) {
    if (object.GetComponent<ui::UICamera>() != nullptr) return;
    CollectOwn(object);
    const engine::Transform& pose = *object.transform();
    for (int i = 0; i < pose.childCount(); ++i) {
        const engine::GameObject* child = pose.GetChild(i)->gameObject();
        if (!child->IsDestroyed() && child->activeInHierarchy()) CollectLoose(*child);
    }
}

void InterfacePass::Quad(const engine::Matrix4x4& pose, float x0, float y0, float x1, float y1, float u0, float v0,
                         float u1, float v1, engine::Color color) {
    // A quad goes in whole or not at all, so the list stays a multiple of six vertices, two
    // complete triangles per quad.
    if (m_vertices.size() + 6 > m_vertices.capacity()) return;
    const engine::Vector3 corners[4] = {pose.MultiplyPoint3x4({x0, y0, 0.0f}), pose.MultiplyPoint3x4({x1, y0, 0.0f}),
                                        pose.MultiplyPoint3x4({x1, y1, 0.0f}), pose.MultiplyPoint3x4({x0, y1, 0.0f})};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        const engine::Vector3& p = corners[corner];
        m_vertices.push_back({p.x, p.y, p.z, us[corner], vs[corner], {color.r, color.g, color.b, color.a}});
    }
}

void InterfacePass::AddSprite(const engine::Behaviour& behaviour) {
    const auto& sprite = static_cast<const ui::BaseSprite&>(behaviour);
    const auto* sized = dynamic_cast<const ui::SizedSprite*>(&sprite);
    const ui::SpriteDefinition* frame = sprite.CurrentSprite();
    // A sprite without a collection draws nothing; a plain one needs its frame to have a size.
    if (sprite.Collection() == nullptr || (sized == nullptr && frame == nullptr)) return;
    const engine::Bounds bounds = sprite.GetBounds();
    const engine::Vector3 low = bounds.min(), high = bounds.max();
    if (high.x <= low.x || high.y <= low.y) return;
    const engine::Matrix4x4 pose = LocalToWorld(*sprite.transform());
    const engine::Color color = Times(FrameTint(frame != nullptr ? std::string_view(frame->name) : "frame"), sprite.color());
    // All four corners use this one atlas point, so the whole fill samples the same texel and its
    // opacity stays even.
    const float u = m_glyphs.whiteU(), v = m_glyphs.whiteV();
    const auto* sliced = dynamic_cast<const ui::SlicedSprite*>(&sprite);
    if (sliced == nullptr) {
        Quad(pose, low.x, low.y, high.x, high.y, u, v, u, v, color);
        return;
    }
    // The rim, then the stretched middle inside the borders (fractions of the shorter side).
    Quad(pose, low.x, low.y, high.x, high.y, u, v, u, v, {color.r * kRimShade, color.g * kRimShade, color.b * kRimShade, color.a});
    // Borders are measured in halves of the shorter side: a 200 by 100 sprite with borderLeft 0.2
    // gets side = 50 and a left inset of 10. One unit for both directions keeps equal borders
    // equally thick on long sprites.
    const float side = std::min(high.x - low.x, high.y - low.y) * 0.5f;
    Quad(pose, low.x + sliced->borderLeft * side, low.y + sliced->borderBottom * side, high.x - sliced->borderRight * side,
         high.y - sliced->borderTop * side, u, v, u, v, color);
}

void InterfacePass::AddButton(const engine::Behaviour& behaviour) {
    const auto& box = static_cast<const ui::HitBox&>(behaviour);
    const engine::Bounds bounds = box.LocalBounds();
    const engine::Vector3 low = bounds.min(), high = bounds.max();
    if (high.x <= low.x || high.y <= low.y) return;
    const engine::Matrix4x4 pose = LocalToWorld(*box.transform());
    const engine::Color color = FrameTint(box.gameObject()->name());
    const float u = m_glyphs.whiteU(), v = m_glyphs.whiteV();
    // The rim is 6 percent of the shorter side, so a 200 by 50 button gets 3 units along each
    // edge.
    const float rim = std::min(high.x - low.x, high.y - low.y) * 0.06f;
    Quad(pose, low.x, low.y, high.x, high.y, u, v, u, v, {color.r * kRimShade, color.g * kRimShade, color.b * kRimShade, 1.0f});
    Quad(pose, low.x + rim, low.y + rim, high.x - rim, high.y - rim, u, v, u, v, color);
}

void InterfacePass::AddLabel(const engine::Behaviour& behaviour) {
    const auto& label = static_cast<const ui::TextMesh&>(behaviour);
    const std::string& text = label.FormattedText();
    if (text.empty()) return;
    const ui::Font& font = label.font();
    const engine::Vector3 scale = label.scale();
    const engine::Bounds bounds = label.GetMeshBounds();
    const engine::Matrix4x4 pose = LocalToWorld(*label.transform());
    const float lineHeight = font.lineHeight() * scale.y;
    const engine::Vector3 own = label.transform()->lossyScale();
    // Offsets are in the label's local units, and the pose scales them back up. With 0.5 world
    // units per pixel and a lossy scale of 2 the offset is 0.25, which lands as 0.5 units, one
    // pixel. A zero scale would divide by zero, so it gets no offset.
    const float shadowX = own.x != 0.0f ? m_unitsPerPixel / own.x : 0.0f;
    const float shadowY = own.y != 0.0f ? m_unitsPerPixel / own.y : 0.0f;
    engine::Color shadow = kTextShadow;
    shadow.a *= label.color().a;
    float x = bounds.min().x, top = bounds.max().y;
    // The loop has no step of its own; it relies on DecodeUtf8 moving `at` past the character it
    // reads.
    for (size_t at = 0; at < text.size();) {
        const char32_t c = ui::DecodeUtf8(text, at);
        if (c == U'\n') {
            x = bounds.min().x;
            top -= lineHeight;
            continue;
        }
        const float advance = font.Advance(c) * scale.x;
        if (c != U' ') {
            const GlyphCell& cell = m_glyphs.Cell(c);
            // The glyph fills a cell one advance wide and one line high, with v1 at the bottom
            // edge and v0 at the top. The shadow is pushed first so that its own glyph covers it.
            Quad(pose, x + shadowX, top - lineHeight - shadowY, x + advance + shadowX, top - shadowY, cell.u0, cell.v1, cell.u1,
                 cell.v0, shadow);
            Quad(pose, x, top - lineHeight, x + advance, top, cell.u0, cell.v1, cell.u1, cell.v0, label.color());
        }
        x += advance;
    }
}

void InterfacePass::Draw(const ui::UICamera& camera, bool loose) {
    m_items.clear();
    m_vertices.clear();
    // Set before any label is built, because AddLabel sizes its shadow from it.
    m_unitsPerPixel = camera.UnitsPerPixel();
    Collect(*camera.gameObject());
    if (const std::vector<engine::Transform*>* roots = loose ? engine::RuntimeRoots() : nullptr) {
        for (const engine::Transform* root : *roots) {
            const engine::GameObject* object = root->gameObject();
            if (!object->IsDestroyed() && object->activeInHierarchy()) CollectLoose(*object);
        }
    }
    // The sequence makes the order total, so std::sort, which is not stable, still gives one
    // definite result. Items with (z, order) of (2, 3), (5, 0) and (2, 1) come out as (5, 0), (2,
    // 1), (2, 3).
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& item : m_items) {
        // These tests must agree with CollectOwn: whatever is neither sprite nor label is cast to
        // a HitBox, so a new kind of item needs a branch in both places.
        if (dynamic_cast<const ui::BaseSprite*>(item.what) != nullptr) AddSprite(*item.what);
        else if (dynamic_cast<const ui::TextMesh*>(item.what) != nullptr) AddLabel(*item.what);
        else AddButton(*item.what);
    }
    if (m_vertices.empty()) return;
    glUseProgram(m_program.id());
    const engine::Matrix4x4 projection = InterfaceProjection(camera, kDepthRange);
    glUniformMatrix4fv(m_projection, 1, GL_FALSE, &projection.m00);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_glyphs.texture());
    // With depth testing off the later triangle wins, so the sort alone decides what covers what.
    // WorldPass::Draw turns the test on again for itself.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace window
