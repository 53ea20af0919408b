// `ScoresItem`: the base of every leaderboard row: the place it shows, the scroll value that
// centres it in its page, the colours of its name label, the climb marker the change animation
// uses, its press item and layout (taken from its own object when it wakes) and whether it is the
// player's own row. `ICanHazScore` is the score of the rows that have one. A component of a row
// object, owned by its page; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"

class ScoresItemCollision;

namespace ui {
class TextMesh;
}  // namespace ui

class ICanHazScore {
public:
    virtual ~ICanHazScore() = default;
    virtual std::optional<std::int32_t> Score() const = 0;
    virtual void SetScore(std::optional<std::int32_t> value) = 0;
};

class ScoresItem : public engine::Behaviour {
public:
    // Set in the template.
    engine::Color colorNamePlace = engine::Color::white();
    engine::Color colorName = engine::Color::white();
    engine::Ref<engine::GameObject> deltaParent;
    engine::Ref<ui::TextMesh> lblDelta;
    engine::Ref<ScoresItemCollision> collisionHandler;

    virtual std::int32_t Place() const { return m_place; }
    virtual void SetPlace(std::int32_t value) { m_place = value; }
    virtual bool IsHighlightedItem() const { return m_isHighlightedItem; }
    void SetIsHighlightedItem(bool value) { m_isHighlightedItem = value; }
    // Limited to 0..1.
    float ScrollPosition() const;
    void SetScrollPosition(float value) { m_scrollPosition = value; }
    ScoresItemCollision* CollisionHandler() const;
    ui::UIItem* UiItem() const { return m_uiItem.Get(); }
    ui::UILayout* Layout() const { return m_layout.Get(); }
    // Rows without a name do nothing.
    virtual void UpdateNameLabel(const std::string& name) { (void)name; }

    // Takes the press item and the layout from the row's own object.
    void Awake() override;

    // A copy of `row` under `parent` at local position zero and scale one, or null (logged) when
    // the copy has no row of kind T.
    template <class T>
    static T* Create(engine::Transform& parent, const engine::ObjectTemplate& row) {
        engine::GameObject* made = Instantiate(parent, row);
        T* item = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (made != nullptr && item == nullptr) LogWrongTemplate(*made);
        return item;
    }

protected:
    std::int32_t m_place = 0;

private:
    static engine::GameObject* Instantiate(engine::Transform& parent, const engine::ObjectTemplate& row);
    static void LogWrongTemplate(const engine::GameObject& made);

    float m_scrollPosition = 0.0f;
    bool m_isHighlightedItem = false;
    engine::Ref<ui::UIItem> m_uiItem;
    engine::Ref<ui::UILayout> m_layout;
};
