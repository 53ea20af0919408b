// `Factory`: builds lists and grids of items (`IItem`) from object templates under `itemsParent`:
// `cols` > 0 makes a vertical grid of `cols` columns growing downward, else a horizontal one of
// `rows` rows growing to the right. The first item ever made fixes the cell size; positions are
// arithmetic on the index. Keeps the scroll area's content length, stretches `mainLayout` down to
// the bottom bar or the screen's bottom edge, finds items by id and scrolls to them. A component
// of the window holding the grid; the items belong to their objects. Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/containers/i_items_factory.h"
#include "src/gui/containers/screen_bottom.h"

namespace ui {
class ScrollableArea;
class UILayout;
}

class Factory : public engine::Behaviour, public IItemsFactory {
public:
    // An item as the grid holds it: it reads as destroyed once its object is gone.
    class Entry {
    public:
        explicit Entry(IItem* item);
        bool IsDestroyed() const { return !m_component; }
        // Null once destroyed.
        IItem* Get() const { return m_component ? m_item : nullptr; }
        IItem* operator->() const { return Get(); }
        // Compares the item itself, which stays comparable after its object is gone.
        bool Holds(const IItem* item) const { return m_item == item; }

    private:
        engine::Ref<engine::Component> m_component;
        IItem* m_item;
    };

    // Set in the scene.
    std::shared_ptr<engine::ObjectTemplate> prefab;
    bool alignItemsByCenter = false;
    engine::Ref<engine::Transform> itemsParent;
    int rows = 0;
    int cols = 0;
    float leftPadding = 0.0f;
    float rightPadding = 0.0f;
    float topPadding = 0.0f;
    float bottomPadding = 0.0f;
    float horizontalOffset = 0.0f;
    float verticalOffset = 0.0f;
    engine::Ref<ui::ScrollableArea> scrollableArea;
    engine::Ref<ui::UILayout> mainLayout;
    // A bar at the bottom of the screen (a drawn component) above which the layout ends.
    engine::Ref<engine::Component> bottomSpriteRenderer;
    bool addItemHalfSizeXOffset = false;
    bool addItemHalfSizeYOffset = false;

    IItem* Create(const engine::ObjectTemplate* prefab, const std::vector<std::any>& parameters) override;
    void CreateAll(const std::vector<std::any>& allData, const Templates* customPrefabs, bool destroyAllIfNotEmpty,
                   const ParamDict* commonParameters) override;
    void DestroyAll();
    // Takes the item out of the grid; its object is left alone.
    void Remove(const IItem* item);
    IItem* GetItemByUniqId(std::string_view id) const override;
    IItem* GetItemByUniqId(std::int64_t id) const override;
    void ScrollToItem(int index);

    engine::Transform* Parent() const override { return itemsParent.Get(); }
    const std::shared_ptr<engine::ObjectTemplate>& CommonPrefab() const override { return prefab; }
    bool IsVertical() const override { return cols > 0; }
    ui::UILayout* MainLayout() const override;
    ui::ScrollableArea* ScrollableArea() const;
    // In creation order; the index is the grid position.
    const std::vector<Entry>& Items() const { return m_items; }

    float ItemLength() const { return IsVertical() ? m_itemSize.y : m_itemSize.x; }
    float StartPadding() const { return IsVertical() ? topPadding : leftPadding; }
    float EndPadding() const { return IsVertical() ? bottomPadding : rightPadding; }
    float Offset() const { return IsVertical() ? verticalOffset : horizontalOffset; }
    engine::Vector2 ItemAnchorSpecificOffset() const;
    // The number of lines (rows of a vertical grid, columns of a horizontal one).
    int ContentRowCount() const;
    int RowsColsCount() const { return ContentRowCount(); }

    engine::Vector3 GetPosByIndex(int index) const;
    void GetItemColAndRowByIndex(int index, int& col, int& row) const;
    int GetRowColItemsCount(int line) const;
    float GetItemScroolProgressByIndex(int index) const;
    void ReshapeLayout();

    void Start() override;
    void LateUpdate() override;

private:
    int PerLine() const;
    int LineOf(int index) const;
    IItem* CreateOne(const engine::ObjectTemplate* source, const std::vector<std::any>& parameters);
    void AlignItem(int index);
    void AlignAllItems();
    void UpdateContentLength();

    bool m_isInited = false;
    engine::Vector2 m_itemSize;
    engine::Vector2 m_itemHalfSize;
    float m_horizontalSizePlusOffset = 0.0f;
    float m_verticalSizePlusOffset = 0.0f;
    ScreenBottomWatch m_screenBottom;
    std::map<std::string, Entry, std::less<>> m_itemsDic;
    std::vector<Entry> m_items;
};
