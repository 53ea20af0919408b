/*
 * Keeps a trail as timed positions and updates it once a frame: expire at the front, add at the
 * back, then decide whether the object goes. Because adding follows expiry, an emitting trail that
 * has just emptied gets a new point in the same frame, so autodestruct acts only while emission is
 * off.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/value_check.h"

namespace render {
namespace {

constexpr size_t kReservedPoints = 64;

bool TrailRendererValid(float value, const char* what) { return AcceptAtLeast(value, 0.0f, "TrailRenderer", what); }

}  // namespace

void TrailRenderer::SetTime(float seconds) {
    if (TrailRendererValid(seconds, "time")) m_time = seconds;
}

void TrailRenderer::SetMinVertexDistance(float distance) {
    if (TrailRendererValid(distance, "minVertexDistance")) m_minVertexDistance = distance;
}

engine::Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        engine::Debug::LogError(fmt::format("TrailRenderer has no position {0} of {1}", index, positionCount()));
        return {};
    }
    return m_points[static_cast<size_t>(index)].position;
}

engine::Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    // Seeded with a real point, so the box does not stretch to the world origin.
    engine::Bounds box(m_points.front().position, engine::Vector3::zero());
    for (const Point& point : m_points) box.Encapsulate(point.position);
    return box;
}

void TrailRenderer::LateUpdate() {
    const float now = engine::Time::time();
    const auto alive = std::find_if(m_points.begin(), m_points.end(), [&](const Point& point) { return now - point.born < m_time; });
    // Relies on the oldest-first order to drop the expired points in one cut. With a time of 5, a
    // point born at 10 goes at 15, since 5 < 5 is false.
    m_points.erase(m_points.begin(), alive);
    const engine::Vector3 here = transform()->position();
    // Comparing squares spares a square root but needs a distance that is not negative. A distance
    // of 0 adds a point each frame, even at rest.
    if (m_emitting &&
        (m_points.empty() || (here - m_points.back().position).sqrMagnitude() >= m_minVertexDistance * m_minVertexDistance)) {
        m_points.push_back({here, now});
    }
    if (!m_points.empty()) {
        // Without this flag, an object that starts with emission off would be destroyed before it
        // had any trail.
        m_hadPoints = true;
    } else if (m_autodestruct && m_hadPoints) {
        engine::Object::Destroy(gameObject());
    }
}

void TrailRenderer::Awake() {
    // Stored fields name the members directly and do not pass through the setters, so they are
    // checked here. A refused value becomes 0, not the default.
    if (!TrailRendererValid(m_time, "time")) m_time = 0.0f;
    if (!TrailRendererValid(m_minVertexDistance, "minVertexDistance")) m_minVertexDistance = 0.0f;
    m_points.reserve(kReservedPoints);
}

// After enabling, autodestruct waits until an update has again found a point in the trail.
void TrailRenderer::OnEnable() { m_hadPoints = false; }

const bool TrailRenderer::s_registered = engine::ComponentRegistry::RegisterClass<TrailRenderer, void>(
    engine::ComponentRegistry::Kind::Component, "TrailRenderer",
    StripRenderer::Fields({engine::MakeField("time", &TrailRenderer::m_time),
                           engine::MakeField("minVertexDistance", &TrailRenderer::m_minVertexDistance),
                           engine::MakeField("emitting", &TrailRenderer::m_emitting),
                           engine::MakeField("autodestruct", &TrailRenderer::m_autodestruct)}));

}  // namespace render
