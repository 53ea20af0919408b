/*
 * Instantiates item templates and places them by arithmetic on their index, so the order of
 * m_items is the layout. CreateOne registers an item without placing it; Create and CreateAll then
 * align items and refresh the scroll length. m_itemsDic is a second view of the items by id, so
 * DestroyAll and Remove update both containers. Cell sizes come from the first item and stay
 * fixed, so positions mean nothing before one exists. Separately, Start and LateUpdate keep the
 * main layout's bottom edge fitted.
 */
#include "src/gui/containers/factory.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/game_state_lookup.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/factory_clickable_item.h"
#include "src/gui/containers/screen_bottom.h"
#include "src/gui/param_dict.h"

KR_COMPONENT(Factory, KR_FIELD(prefab), KR_FIELD(alignItemsByCenter), KR_FIELD(itemsParent), KR_FIELD(rows),
             KR_FIELD(cols), KR_FIELD(leftPadding), KR_FIELD(rightPadding), KR_FIELD(topPadding),
             KR_FIELD(bottomPadding), KR_FIELD(horizontalOffset), KR_FIELD(verticalOffset),
             KR_FIELD(scrollableArea), KR_FIELD(mainLayout), KR_FIELD(bottomSpriteRenderer),
             KR_FIELD(addItemHalfSizeXOffset), KR_FIELD(addItemHalfSizeYOffset));

// The cast gives the entry a component reference to track lifetime by; an item that is not an
// engine component reads as destroyed from the start.
Factory::Entry::Entry(IItem* item) : m_component(dynamic_cast<engine::Component*>(item)), m_item(item) {}

ui::UILayout* Factory::MainLayout() const { return mainLayout.Get(); }
ui::ScrollableArea* Factory::ScrollableArea() const { return scrollableArea.Get(); }

engine::Vector2 Factory::ItemAnchorSpecificOffset() const {
    return {addItemHalfSizeXOffset ? m_itemHalfSize.x : 0.0f, addItemHalfSizeYOffset ? m_itemHalfSize.y : 0.0f};
}

int Factory::ContentRowCount() const {
    // Rounds up so a partly filled line counts: 7 items at 3 per line make 3 lines.
    return static_cast<int>(std::ceil(static_cast<float>(m_items.size()) / static_cast<float>(PerLine())));
}

// A horizontal grid set up with no rows still holds one item per line instead of dividing by 0.
int Factory::PerLine() const { return std::max(1, IsVertical() ? cols : rows); }

int Factory::LineOf(int index) const { return index / PerLine(); }

void Factory::GetItemColAndRowByIndex(int index, int& col, int& row) const {
    if (IsVertical()) {
        col = index % cols;
        row = index / cols;
    } else {
        col = LineOf(index);
        row = index % PerLine();
    }
}

int Factory::GetRowColItemsCount(int line) const {
    const int left = static_cast<int>(m_items.size()) - line * PerLine();
    return std::clamp(left, 0, PerLine());
}

engine::Vector3 Factory::GetPosByIndex(int index) const {
    int col = 0;
    int row = 0;
    GetItemColAndRowByIndex(index, col, row);
    const engine::Vector2 anchor = ItemAnchorSpecificOffset();
    const float pitchX = m_horizontalSizePlusOffset;
    const float pitchY = m_verticalSizePlusOffset;
    // In a grid of 3 columns, index 4 is column 1, row 1. With paddings of 10, pitches of 50 and
    // 40 and no anchor offset, it lands at (60, -50).
    float x = leftPadding + anchor.x + static_cast<float>(col) * pitchX;
    float y = -topPadding - anchor.y - static_cast<float>(row) * pitchY;
    if (alignItemsByCenter) {
        const float halfX = addItemHalfSizeXOffset ? m_itemHalfSize.x : 0.0f;
        const float halfY = addItemHalfSizeXOffset ? m_itemHalfSize.y : 0.0f;
        const float n = static_cast<float>(GetRowColItemsCount(LineOf(index)));
        if (IsVertical()) {
            // Centres the line around 0 by its own item count, ignoring the side padding: 3 items
            // at pitch 10 sit at -10, 0 and 10, and 2 items at -5 and 5, before the half size is
            // subtracted.
            x = pitchX * (static_cast<float>(col) - (n - 1.0f) / 2.0f) - halfX;
        } else {
            y = pitchY * (static_cast<float>(row) - (n - 1.0f) / 2.0f) - halfY;
        }
    }
    return {x, y, 0.0f};
}

float Factory::GetItemScroolProgressByIndex(int index) const {
    const int lines = ContentRowCount();
    // A single line has nowhere to scroll, and lines - 1 would divide by 0.
    if (lines <= 1) return 0.0f;
    return static_cast<float>(LineOf(index)) / static_cast<float>(lines - 1);
}

IItem* Factory::CreateOne(const engine::ObjectTemplate* source, const std::vector<std::any>& parameters) {
    if (source == nullptr) {
        engine::Debug::LogError("[Factory] CreateOne(): prefab is null");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*source, itemsParent.Get());
    if (object == nullptr) return nullptr;
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    IItem* item = object->GetComponent<IItem>();
    if (item == nullptr) {
        engine::Debug::LogError(fmt::format("[Factory] {0}: the template {1} makes no grid item", name(), source->origin()));
        return nullptr;
    }
    m_items.emplace_back(item);
    item->Initialize(parameters);
    if (auto* clickable = object->GetComponent<IFactoryClickableItem>()) clickable->SetScrollableArea(scrollableArea.Get());
    // The size is read after Initialize, so the item has its data by then. Later items of another
    // size do not change the cell.
    if (!m_isInited) {
        m_itemSize = item->GetSize();
        m_itemHalfSize = m_itemSize * 0.5f;
        m_horizontalSizePlusOffset = m_itemSize.x + horizontalOffset;
        m_verticalSizePlusOffset = m_itemSize.y + verticalOffset;
        m_isInited = true;
    }
    // The id is also read after Initialize. A repeated id points to the newest item, while the
    // older one stays in m_items.
    m_itemsDic.insert_or_assign(item->GetUniqId(), Entry(item));
    return item;
}

IItem* Factory::Create(const engine::ObjectTemplate* source, const std::vector<std::any>& parameters) {
    IItem* item = CreateOne(source != nullptr ? source : prefab.get(), parameters);
    if (item == nullptr) return nullptr;
    // A new item changes its line's count, so centring moves its neighbours too; without centring
    // only the new item needs a position.
    if (alignItemsByCenter) {
        AlignAllItems();
    } else {
        AlignItem(static_cast<int>(m_items.size()) - 1);
    }
    UpdateContentLength();
    return item;
}

void Factory::CreateAll(const std::vector<std::any>& allData, const Templates* customPrefabs,
                        bool destroyAllIfNotEmpty, const ParamDict* commonParameters) {
    if (destroyAllIfNotEmpty && !m_items.empty()) DestroyAll();
    const std::any common = commonParameters != nullptr ? std::any(*commonParameters) : std::any();
    const std::size_t kept = m_items.size();
    // Items kept from before are given the new records in place instead of being created again.
    for (std::size_t k = 0; k < allData.size() && k < kept; ++k) {
        if (IItem* item = m_items[k].Get()) item->Initialize({allData[k], common});
    }
    // With 5 items and 3 records, the first three are initialised again, the other two stay, and
    // neither positions nor content length need an update.
    if (allData.size() <= kept && kept != 0) return;
    // Records past the items already there (all of them for an empty grid) become new items.
    for (std::size_t k = kept; k < allData.size(); ++k) {
        const engine::ObjectTemplate* source = prefab.get();
        // Custom templates are matched to records by index. A record past their end gets null, not
        // the common prefab, so CreateOne logs an error and makes no item.
        if (customPrefabs != nullptr) source = k < customPrefabs->size() ? (*customPrefabs)[k].get() : nullptr;
        CreateOne(source, {allData[k], common});
    }
    AlignAllItems();
    UpdateContentLength();
}

void Factory::AlignItem(int index) {
    if (IItem* item = m_items[static_cast<std::size_t>(index)].Get()) {
        if (engine::Transform* main = item->MainTransform()) main->SetLocalPosition(GetPosByIndex(index));
    }
}

void Factory::AlignAllItems() {
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) AlignItem(i);
}

void Factory::UpdateContentLength() {
    if (!scrollableArea) return;
    const auto lines = static_cast<float>(ContentRowCount());
    // Gaps lie only between lines: 3 lines of 100 with an offset of 10 and paddings of 5 give 5 +
    // 300 + 20 + 5 = 330.
    scrollableArea->SetContentLength(StartPadding() + ItemLength() * lines + (lines - 1.0f) * Offset() + EndPadding());
}

void Factory::DestroyAll() {
    for (const Entry& entry : m_items) {
        IItem* item = entry.Get();
        // Items already gone are skipped, and the rest are destroyed through their main
        // transform's object.
        if (item == nullptr || item->IsDestroyed()) continue;
        if (engine::Transform* main = item->MainTransform()) engine::Object::Destroy(main->gameObject());
    }
    m_items.clear();
    m_itemsDic.clear();
    UpdateContentLength();
}

void Factory::Remove(const IItem* item) {
    const auto found = std::find_if(m_items.begin(), m_items.end(), [item](const Entry& e) { return e.Holds(item); });
    if (found == m_items.end()) return;
    m_items.erase(found);
    // By the entry, not the id: a removed item may already be destroyed.
    const auto named = std::find_if(m_itemsDic.begin(), m_itemsDic.end(), [item](const auto& e) { return e.second.Holds(item); });
    if (named != m_itemsDic.end()) m_itemsDic.erase(named);
    // Erasing shifts later items down one index, so their grid positions change.
    AlignAllItems();
    UpdateContentLength();
}

IItem* Factory::GetItemByUniqId(std::string_view id) const {
    const auto found = m_itemsDic.find(id);
    return found != m_itemsDic.end() ? found->second.Get() : nullptr;
}

IItem* Factory::GetItemByUniqId(std::int64_t id) const { return GetItemByUniqId(std::to_string(id)); }

void Factory::ScrollToItem(int index) {
    if (!scrollableArea || !scrollableArea->scrollBar) {
        engine::Debug::LogError("You want to scroll factory, but scrollableArea.scrollBar is not defined!");
        return;
    }
    if (engine::Mathf::Approximately(scrollableArea->ContentLength(), 0.0f)) {
        engine::Debug::LogError("You want to scroll factory, but scrollableArea.ContentLength == 0. DEVISION BY ZERO.");
        return;
    }
    if (m_items.empty()) return;
    const int clamped = std::clamp(index, 0, static_cast<int>(m_items.size()) - 1);
    scrollableArea->scrollBar->SetValue(GetItemScroolProgressByIndex(clamped));
}

void Factory::ReshapeLayout() {
    if (!mainLayout) return;
    float target = 0.0f;
    // The bottom bar takes precedence; the screen edge is used only when the bar has no bounds,
    // and with no camera either the layout is left alone.
    if (const std::optional<engine::Bounds> bar = DrawnBounds(bottomSpriteRenderer.Get())) {
        target = bar->max().y;
    } else if (const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera()) {
        target = ScreenBottomEdge(*camera);
    } else {
        return;
    }
    StretchLayoutBottomTo(*mainLayout, target);
}

void Factory::Start() { ReshapeLayout(); }

void Factory::LateUpdate() {
    if (!mainLayout) return;
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    // Refits only when the watch reports a move of the screen bottom, so unchanged frames skip the
    // stretch.
    if (camera != nullptr && m_screenBottom.Moved(*camera)) ReshapeLayout();
}
