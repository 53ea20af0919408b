// `ScoresPage`: one leaderboard page: a vertical list of rows under the scroll area that shows it,
// laid out top down with the box's spacing, each row knowing the scroll value that centres it, and
// the player's own row, to which the page scrolls when asked. `IsScrolling` tells the hangar
// camera that some page's scroll area is being pressed. The player and clan pages derive from it.
// A component of the page object that the box (or the climb window) makes; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/progression/scores_item.h"

class ScoresMenuBehaviour;

namespace KR::Models {
class Player;
}
namespace ui {
class ScrollableArea;
}

class ScoresPage : public engine::Behaviour {
public:
    bool scrollToHighlightedItem = false;
    engine::Ref<ui::ScrollableArea> scrollArea;
    std::shared_ptr<engine::ObjectTemplate> itemTemplate;
    engine::Ref<ScoresMenuBehaviour> scoresMenuBehaviour;
    // The page's area key ("world", "clans", ...).
    std::string PlaceKey;

    float ContentLength() const { return m_contentLength; }
    float ItemHeight() const { return m_itemHeight; }
    ScoresItem* HighlightedItem() const { return m_highlightedItem.Get(); }
    const std::vector<engine::Ref<ScoresItem>>& PageItems() const { return m_pageItems; }
    // The page's own list: the climb animation reorders the rows in it.
    std::vector<engine::Ref<ScoresItem>>& PageItems() { return m_pageItems; }

    // Makes a row from a row object (null for one that is no object) and appends it.
    virtual void AddItem(const Json* row) { (void)row; }
    // Appends a row made elsewhere; the key is not used.
    void AddItem(int key, ScoresItem* row);
    // Lays the rows out and returns the own row (the last one in the list), or null.
    virtual ScoresItem* Reposition();
    virtual void UpdatePlayer(const KR::Models::Player& player) { (void)player; }
    virtual void Clear();
    virtual void Init();

    // A page object named "Content_" + key under the scroll area's object, with a page of kind T.
    template <class T>
    static T* Create(const std::string& key, ui::ScrollableArea& area, std::shared_ptr<engine::ObjectTemplate> row,
                     ScoresMenuBehaviour* menu) {
        T* page = MakeObject(key, area)->template AddComponent<T>();
        page->Configure(area, std::move(row), menu);
        return page;
    }

    static bool IsScrolling() { return s_isScrolling; }
    static void SetIsScrolling(bool value) { s_isScrolling = value; }

    // The vertical size of the layout on a template's root; 0 when it has none.
    static float TemplateLayoutHeight(const engine::ObjectTemplate& row);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    float SpaceBetweenItems() const;

    std::vector<engine::Ref<ScoresItem>> m_pageItems;
    float m_contentLength = 0.0f;
    float m_itemHeight = 0.0f;
    engine::Ref<ScoresItem> m_highlightedItem;

private:
    static engine::GameObject* MakeObject(const std::string& key, ui::ScrollableArea& area);
    void Configure(ui::ScrollableArea& area, std::shared_ptr<engine::ObjectTemplate> row, ScoresMenuBehaviour* menu);
    void OnBackgroundDown();
    void OnBackgroundRelease();

    inline static bool s_isScrolling = false;
    // The background the press handlers were added to, so they are removed from the same one.
    engine::Ref<ui::UIItem> m_pressedBackground;
};
