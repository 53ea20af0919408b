/*
 * Lays out the rows of a leaderboard page and scrolls to the player's own row. Create sets the
 * page up through Configure and Init, which read the row height from the template; rows are then
 * appended, and Reposition gives them their positions, missing places and scroll values.
 * Reposition does not scroll by itself: it raises a flag that the next Update consumes. Presses on
 * the scroll area's background drive one static flag shared by the pages.
 */
#include "src/progression/scores_page.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_item.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_menu_behaviour.h"

KR_COMPONENT(ScoresPage, KR_FIELD(scrollToHighlightedItem), KR_FIELD(scrollArea), KR_FIELD(itemTemplate),
             KR_FIELD(scoresMenuBehaviour));

namespace {

// Rows made of the same template share the spacing the box sets; without a box, its default.
constexpr float kDefaultSpaceBetweenItems = 8.0f;

// Accepts a vector written as a list, where y is the second element, or as an object with a "y";
// anything else counts as 0.
float JsonY(const Json& vector) {
    if (vector.is_array() && vector.size() >= 2 && vector[1].is_number()) return vector[1].get<float>();
    if (vector.is_object() && vector.contains("y") && vector["y"].is_number()) return vector["y"].get<float>();
    return 0.0f;
}

}  // namespace

// Reads the height from the template's data, so it is known before a row exists. A bMin y of -30
// and a bMax y of 30 give 60.
float ScoresPage::TemplateLayoutHeight(const engine::ObjectTemplate& row) {
    const Json& root = row.root();
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return 0.0f;
    for (const Json& component : *components) {
        if (!component.is_object() || component.value("type", "") != "UILayout") continue;
        const auto fields = component.find("fields");
        if (fields == component.end() || !fields->is_object()) return 0.0f;
        return JsonY(fields->value("bMax", Json())) - JsonY(fields->value("bMin", Json()));
    }
    return 0.0f;
}

engine::GameObject* ScoresPage::MakeObject(const std::string& key, ui::ScrollableArea& area) {
    engine::GameObject* object = engine::GameObject::Create("Content_" + key);
    object->transform()->SetParent(area.transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    return object;
}

void ScoresPage::Configure(ui::ScrollableArea& area, std::shared_ptr<engine::ObjectTemplate> row,
                           ScoresMenuBehaviour* menu) {
    scrollArea = &area;
    itemTemplate = std::move(row);
    scoresMenuBehaviour = menu;
    // Comes last: Init takes the row height from the template assigned above.
    Init();
}

void ScoresPage::Init() {
    m_pageItems.clear();
    m_itemHeight = itemTemplate ? TemplateLayoutHeight(*itemTemplate) : 0.0f;
    Clear();
}

void ScoresPage::AddItem(int /*key*/, ScoresItem* row) {
    if (row != nullptr) m_pageItems.emplace_back(row);
}

float ScoresPage::SpaceBetweenItems() const {
    const ScoresController* box = ScoresController::Instance();
    return box != nullptr ? box->spaceBetweenItems : kDefaultSpaceBetweenItems;
}

// With a row height of 60, spacing of 8 and three rows, the content is 180 + 16 = 196 long and the
// rows sit at 0, -68 and -136. In a view of 100 the range is 96, and the middle row gets (30 + 68
// - 50) / 96 = 0.5. Rows near the ends can get values below 0 or above 1.
ScoresItem* ScoresPage::Reposition() {
    const float h = m_itemHeight;
    const float s = SpaceBetweenItems();
    const auto n = static_cast<float>(m_pageItems.size());
    m_contentLength = h * n + s * (n - 1.0f);
    const float visible = scrollArea ? scrollArea->VisibleAreaLength() : 0.0f;
    const float range = m_contentLength - visible;
    std::int32_t index = 0;
    for (const engine::Ref<ScoresItem>& item : m_pageItems) {
        // Counted before the null check, so a row that is gone keeps its slot and the rows after
        // it keep their positions and numbers.
        ++index;
        ScoresItem* row = item.Get();
        if (row == nullptr) continue;
        const float y = -h * static_cast<float>(index - 1) - s * static_cast<float>(index - 1);
        row->transform()->SetLocalPosition({0.0f, y, 0.0f});
        // Place 0 means none was given; a place that came with the data is kept.
        if (row->Place() == 0) row->SetPlace(index);
        // Content that fits the view never scrolls: its rows sit at the top.
        row->SetScrollPosition(range > 0.0f ? (h * 0.5f - y - visible * 0.5f) / range : 0.0f);
        if (row->IsHighlightedItem()) {
            scrollToHighlightedItem = true;
            m_highlightedItem = row;
        }
    }
    return m_highlightedItem.Get();
}

void ScoresPage::Clear() {
    m_pageItems.clear();
    engine::Transform* own = transform();
    // Destroys every child of the page, including those that are not in the row list. Going
    // backwards keeps the remaining indices valid even if a child leaves the parent at once.
    for (int i = own->childCount() - 1; i >= 0; --i) engine::Object::Destroy(own->GetChild(i)->gameObject());
}

void ScoresPage::Start() {
    if (!scrollArea || !scrollArea->backgroundUIItem) return;
    m_pressedBackground = scrollArea->backgroundUIItem;
    m_pressedBackground->OnDown += engine::Delegate<void()>(this, &ScoresPage::OnBackgroundDown);
    m_pressedBackground->OnRelease += engine::Delegate<void()>(this, &ScoresPage::OnBackgroundRelease);
}

void ScoresPage::Update() {
    if (!scrollToHighlightedItem) return;
    // Lowered before the scroll, so a request moves the view once and the player can scroll freely
    // afterwards.
    scrollToHighlightedItem = false;
    if (ScoresItem* own = m_highlightedItem.Get(); own != nullptr && scrollArea) scrollArea->SetValue(own->ScrollPosition());
}

void ScoresPage::OnDestroy() {
    if (ui::UIItem* background = m_pressedBackground.Get()) {
        // Built from the same object and method as in Start, so that it matches the handler added
        // there.
        background->OnDown -= engine::Delegate<void()>(this, &ScoresPage::OnBackgroundDown);
        background->OnRelease -= engine::Delegate<void()>(this, &ScoresPage::OnBackgroundRelease);
    }
}

void ScoresPage::OnBackgroundDown() { s_isScrolling = true; }
void ScoresPage::OnBackgroundRelease() { s_isScrolling = false; }
