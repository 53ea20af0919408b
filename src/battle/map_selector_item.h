// `MapSelectorItem`: the base of every item of the hangar's map list, lent out by the item pool.
// A tap on the item's click surface goes to the scroll bar, which centres the item or, when it is
// centred already, runs the item's action (`OnClick()`). Owned by its object, lent out by the pool;
// main thread only.
#pragma once

#include <memory>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/core/i_reinitializable.h"

class MapSelectorItemPool;
class MapSelectionScrollbar;

class MapSelectorItem : public engine::Behaviour, public IReinitializable, public di::Injectable {
public:
    ui::UIItem* UiItem() const { return m_uiItem.Get(); }
    void SetUiItem(ui::UIItem* item) { m_uiItem = item; }
    ui::ToggleButton* UiToggleButton() const { return m_uiToggleButton.Get(); }
    void SetUiToggleButton(ui::ToggleButton* toggle) { m_uiToggleButton = toggle; }
    // Told with the item after it went back to the pool.
    engine::Event<MapSelectorItem*> OnDespawn;

    // The pool hands the item out: forgets the listeners, keeps the template, finds the toggle and
    // the click surface on the item's object.
    void Initialize(const std::shared_ptr<const engine::ObjectTemplate>& template_) override;
    void Inject(di::Injector& injector) override;
    // Back to the pool under its template, then the `OnDespawn` listeners.
    virtual void Despawn();
    // The item's action once it is centred; nothing here.
    virtual void OnClick() {}
    // The click handler of the item's surface: asks the scroll bar to centre it.
    void OnClick(ui::UIItem* element);

    // Finds the toggle and the click surface.
    void Awake() override;
    // Listen to the click surface while enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    MapSelectionScrollbar* Scrollbar() const { return mapSelectionScrollbar.get(); }

private:
    void FindParts();

    engine::Ref<ui::UIItem> m_uiItem;
    engine::Ref<ui::ToggleButton> m_uiToggleButton;
    engine::Ref<ui::UIItem> m_listened;
    std::shared_ptr<const engine::ObjectTemplate> m_template;
    std::shared_ptr<MapSelectorItemPool> mapSelectorItemPool;
    std::shared_ptr<MapSelectionScrollbar> mapSelectionScrollbar;
};
