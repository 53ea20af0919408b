/*
 * Ties the list entry to its object's UI components: `Awake` hooks the tap handler to the
 * `UIItem`, `OnDestroy` unhooks it, and the size comes from the `HitBox`, or is a default vector
 * without one.
 */
#include "src/services/offer_wall_item.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_item.h"
#include "src/services/offer_wall_hangar.h"

KR_COMPONENT(OfferWallItem);

engine::Vector2 OfferWallItem::GetSize() const {
    const auto* box = GetComponent<ui::HitBox>();
    return box != nullptr ? engine::Vector2{box->size.x, box->size.y} : engine::Vector2{};
}

std::string OfferWallItem::GetUniqId() const { return gameObject()->name(); }

void OfferWallItem::Awake() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Add({this, &OfferWallItem::OnTap});
}

void OfferWallItem::OnDestroy() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &OfferWallItem::OnTap});
}

void OfferWallItem::OnTap() {
    const ui::ScrollableArea* area = ScrollableArea();
    // Without a scrollable area there is no swipe to confuse with a tap, so the wall is shown.
    if (area != nullptr && area->IsSwipeScrollingInProgress()) return;
    OfferWallHangar::ShowOfferWall();
}
