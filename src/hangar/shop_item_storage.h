// `ShopItemStorage<T>`: a per-kind store of shop items (`T` an `IShopItemData`) that a concrete
// storage supplies once through `GetItems`; the single live store of a kind is its `Instance`.
// Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"

template <class T>
class ShopItemStorage : public engine::Behaviour {
public:
    using ItemList = std::vector<std::shared_ptr<T>>;

    static ShopItemStorage* Instance() { return s_instance; }

    // Asks `GetItems` on first use only.
    const ItemList& Items() {
        if (!items) items = GetItems();
        return *items;
    }
    // The first item with `id` in list order, or null.
    T* GetItemById(std::int32_t id) {
        const ItemList& list = Items();
        const auto found = std::find_if(list.begin(), list.end(), [id](const std::shared_ptr<T>& item) {
            return item && item->Id() == id;
        });
        return found != list.end() ? found->get() : nullptr;
    }

    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

protected:
    virtual ItemList GetItems() = 0;

private:
    inline static ShopItemStorage* s_instance = nullptr;
    std::optional<ItemList> items;
};
