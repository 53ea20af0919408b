// `ScoresItemCollision`: a leaderboard row's contact area, a rectangle of `size` (times the
// object's scale) centred on its object in the interface plane. While something listens to
// `CollisionEnter` and the area is active, it tests the areas of the other rows of its page once a
// frame and raises the event once for each area that starts to overlap it; the climb animation
// listens. A component of the row's contact object, a child of the row; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"

class ScoresPage;

class ScoresItemCollision : public engine::Behaviour {
public:
    // Set in the template: width and height in interface units.
    engine::Vector2 size;
    engine::Event<ScoresItemCollision*> CollisionEnter;

    // The two rectangles share more than an edge.
    bool Overlaps(const ScoresItemCollision& other) const;

    void LateUpdate() override;
    void OnDisable() override;

private:
    bool WasTouching(const ScoresItemCollision* other) const;

    engine::Ref<ScoresPage> m_page;
    std::vector<const ScoresItemCollision*> m_touching;
};
