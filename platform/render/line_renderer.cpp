/*
 * Keeps the line's points in one vector, edits them by index or as a whole, and derives the world
 * box from them on request. Points are stored as given; whether they count as world or local is
 * decided when the box is computed, so switching the space moves no stored point.
 */
#include "platform/render/line_renderer.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"

namespace render {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        engine::Debug::LogError(fmt::format("LineRenderer position count {0} is refused", count));
        return;
    }
    m_positions.resize(static_cast<size_t>(count));
}

engine::Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        engine::Debug::LogError(fmt::format("LineRenderer has no position {0} of {1}", index, positionCount()));
        return {};
    }
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, engine::Vector3 position) {
    // The limit is the current count, so the points must exist first: on an empty line even index
    // 0 is refused.
    if (index < 0 || index >= positionCount()) {
        engine::Debug::LogError(fmt::format("LineRenderer has no position {0} of {1}", index, positionCount()));
        return;
    }
    m_positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const engine::Vector3> positions) {
    m_positions.assign(positions.begin(), positions.end());
}

engine::Bounds LineRenderer::bounds() const {
    // Without points there is no box to build, so the base renderer answers.
    if (m_positions.empty()) return Renderer::bounds();
    const auto world = [this](engine::Vector3 p) { return m_useWorldSpace ? p : transform()->TransformPoint(p); };
    // Starts at the first point with no size. Starting at the origin would pull it in: points at x
    // 5 and 8 must give 5..8, not 0..8.
    engine::Bounds box(world(m_positions.front()), engine::Vector3::zero());
    for (const engine::Vector3& position : m_positions) box.Encapsulate(world(position));
    return box;
}

const bool LineRenderer::s_registered = engine::ComponentRegistry::RegisterClass<LineRenderer, void>(
    engine::ComponentRegistry::Kind::Component, "LineRenderer",
    StripRenderer::Fields({engine::MakeField("positions", &LineRenderer::m_positions),
                           engine::MakeField("useWorldSpace", &LineRenderer::m_useWorldSpace),
                           engine::MakeField("loop", &LineRenderer::m_loop)}));

}  // namespace render
