// `IItem`: what a grid item of `Factory` offers the grid: whether it still exists, its 2D size,
// its set-up from [data element, common parameters], a unique id, its transform and a refresh.
// Implemented by item components; main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/engine/vector2.h"

namespace engine {
class Transform;
}

class IItem {
public:
    virtual ~IItem() = default;
    virtual bool IsDestroyed() const = 0;
    virtual engine::Vector2 GetSize() const = 0;
    virtual void Initialize(const std::vector<std::any>& parameters) = 0;
    virtual std::string GetUniqId() const = 0;
    virtual engine::Transform* MainTransform() = 0;
    virtual void UpdateElements() = 0;
};
