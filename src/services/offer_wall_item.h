// `OfferWallItem`: the bank list's entry of the offer wall. A tap shows the wall, unless the list
// is being swipe-scrolled. The list adds it only while the wall has content. A grid item of a
// `Factory`, on the object that carries its `UIItem` and `HitBox`; main thread only.
#pragma once

#include <string>

#include "src/gui/containers/factory_clickable_item.h"
#include "src/gui/containers/i_item.h"

class OfferWallItem : public FactoryClickableItem, public IItem {
public:
    bool IsDestroyed() const override { return gameObject() == nullptr; }
    // The x and y of the item's hit box.
    engine::Vector2 GetSize() const override;
    void Initialize(const std::vector<std::any>&) override {}
    std::string GetUniqId() const override;
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override {}

    void OnTap();

    void Awake() override;
    void OnDestroy() override;
};
