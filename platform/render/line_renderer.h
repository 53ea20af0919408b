// A line through a list of points, in world space or in its object's space. Headless: the points are only held and reported.
// A renderer owned by its GameObject; main thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/render/strip_renderer.h"

namespace render {

class LineRenderer final : public StripRenderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Grows with points at the origin or drops the last ones; a negative count is refused.
    void SetPositionCount(int count);
    // An index outside the points is an error line (and the origin for a read).
    engine::Vector3 GetPosition(int index) const;
    void SetPosition(int index, engine::Vector3 position);
    void SetPositions(std::span<const engine::Vector3> positions);

    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool value) { m_useWorldSpace = value; }
    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }

    // The box around the points, in the world.
    engine::Bounds bounds() const override;

private:
    std::vector<engine::Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;

    static const bool s_registered;
};

}  // namespace render
