// A trail left behind a moving object: each frame, once the object has moved at least
// `minVertexDistance` from the last point, a point is added at its position; points older than
// `time` seconds of game time expire, oldest first. Headless: the points are only held and
// reported. A renderer owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/engine/vector3.h"
#include "platform/render/strip_renderer.h"

namespace render {

class TrailRenderer final : public StripRenderer {
public:
    // Seconds a point lives; a negative or NaN time is refused with an error line.
    float time() const { return m_time; }
    void SetTime(float seconds);
    float minVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float distance);
    // While off, no points are added; the old ones still expire.
    bool emitting() const { return m_emitting; }
    void SetEmitting(bool value) { m_emitting = value; }
    // Destroys the object once the trail has no points left after it had some.
    bool autodestruct() const { return m_autodestruct; }
    void SetAutodestruct(bool value) { m_autodestruct = value; }

    int positionCount() const { return static_cast<int>(m_points.size()); }
    // Oldest first; an index outside the points is an error line and the origin.
    engine::Vector3 GetPosition(int index) const;
    void Clear() { m_points.clear(); }

    engine::Bounds bounds() const override;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        engine::Vector3 position;
        float born;  // game time
    };

    float m_time = 5.0f;
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
    bool m_autodestruct = false;
    std::vector<Point> m_points;  // oldest first; capacity kept between frames
    bool m_hadPoints = false;

    static const bool s_registered;
};

}  // namespace render
