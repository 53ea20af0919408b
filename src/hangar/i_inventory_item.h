// `IInventoryItem`: what a slot cell of an inventory panel offers the panel: the content id it
// holds (-1 when empty). Implemented by the cell components; main thread only.
#pragma once

#include <cstdint>

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual std::int32_t ContentId() const = 0;
    virtual void SetContentId(std::int32_t value) = 0;
    virtual bool IsEmpty() const = 0;
};
