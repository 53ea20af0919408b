// `IAligner` and `IAlignerItem`: how other code drives an aligner (lay out, add an element at a
// place, list, direction, clear) and reads one element's object. Main thread only.
#pragma once

#include <vector>

namespace engine {
class Component;
class GameObject;
}

class IAlignerItem {
public:
    virtual ~IAlignerItem() = default;
    virtual engine::GameObject* GetGameObject() const = 0;
};

class IAligner {
public:
    virtual ~IAligner() = default;
    virtual void Align() = 0;
    // `renderer` is a drawn component; `position` −1 appends.
    virtual void AddItem(engine::Component* renderer, float paddingBefore, float paddingAfter, int position) = 0;
    // One object per element, null for an element with nothing set.
    virtual std::vector<engine::GameObject*> GetItemsList() const = 0;
    virtual bool IsVertical() const = 0;
    virtual void Clear() = 0;
};
