// `ShopBase<TShop, TCell>`: what the hangar's shops share: a horizontal strip of cells made from a
// template, a toggle group in which one cell is selected, the cells by item id, and the reaction to
// the shop's page opening and closing. `TShop` is the concrete shop (it types the single live
// `Instance`), `TCell` its `ShopItemCell`. Subscribes `PageChanged` while it lives; the strip glides
// to the selection each frame. One per shop per hangar scene; main thread only.
#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/entity_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/containers/shop_item_cell.h"
#include "src/gui/containers/toggle_behaviour_without_pages_base.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"

template <class TShop, class TCell>
class ShopBase : public engine::Behaviour {
public:
    using Selectors = std::map<std::int32_t, engine::Ref<TCell>>;

    // Scene data.
    std::shared_ptr<engine::ObjectTemplate> shopItemCellPrefab;
    engine::Ref<ui::ToggleButtonGroup> toggleButtonGroup;
    engine::Ref<ui::ScrollableArea> scrollableArea;

    // The live shop of this kind, or null.
    static TShop* Instance() { return s_instance; }
    // True when the shop is filled and lists `itemId`.
    static bool ContainsItem(std::int32_t itemId) {
        return s_instance != nullptr && s_instance->m_selectors && s_instance->m_selectors->contains(itemId);
    }

    // The name of the pager page that shows this shop.
    virtual std::string GuiPageName() const = 0;
    // Fills the strip; called once by the hangar's start-up.
    virtual void FillPanel() {}

    bool IsShopFilled() const { return m_selectors && !m_selectors->empty(); }
    const std::optional<Selectors>& GetSelectors() const { return m_selectors; }
    const std::vector<std::int32_t>& ItemIds() const { return itemsIdsList; }
    bool IsInShop() const {
        const std::string* active = GUIPager::ActivePageName();
        return active != nullptr && *active == GuiPageName();
    }
    // Null before a fill or without a selection.
    TCell* SelectedShopItemScript() const {
        if (!IsShopFilled() || !toggleButtonGroup) return nullptr;
        const int index = toggleButtonGroup->SelectedIndex();
        return index >= 0 && index < static_cast<int>(itemsList.size()) ? itemsList[index].Get() : nullptr;
    }
    EntityData* SelectedItemData() const {
        const TCell* cell = SelectedShopItemScript();
        return cell != nullptr ? cell->Data() : nullptr;
    }
    ToggleBehaviourWithoutPagesBase<int>& ToggleBehaviour() {
        if (!m_toggleBehaviour) {
            m_toggleBehaviour = std::make_unique<ToggleBehaviourWithoutPagesBase<int>>(
                toggleButtonGroup.Get(), [this](ui::ToggleButtonGroup* group) { OnItemSelected(group); });
        }
        return *m_toggleBehaviour;
    }
    // Selects a listed item and handles the selection even when it was selected already; ids of 0
    // or below and unlisted ones are ignored.
    void SelectItem(std::int32_t itemId) {
        if (itemId <= 0 || !m_selectors || !m_selectors->contains(itemId)) return;
        const auto found = std::find(itemsIdsList.begin(), itemsIdsList.end(), itemId);
        ToggleBehaviour().SetCurrentToggleId(static_cast<int>(found - itemsIdsList.begin()), true, {});
    }
    // Aims the strip at the selected cell in the middle of the screen: at once on the shop's page,
    // else gliding.
    void RewindToSelectedToggle() {
        const TCell* cell = SelectedShopItemScript();
        const ui::ScrollableArea* area = scrollableArea.Get();
        if (cell == nullptr || area == nullptr || !cell->toggle) return;
        const float half = GUIController::halfScreenWidth;
        const float range = area->ContentLength() - 2.0f * half;
        const float x = cell->toggle->transform()->localPosition().x;
        float target = range > 0.0f ? std::clamp((x - half) / range, 0.0f, 1.0f) : 0.0f;
        if (IsInShop()) target += kJump;
        scrollPosition = target;
    }
    float ScrollPosition() const { return scrollPosition; }

    void Awake() override {
        ShowWindow(false);
        s_instance = static_cast<TShop*>(this);
        Dispatcher::Subscribe(EventId::PageChanged, {this, &ShopBase::PageChanged}, Dispatcher::NORMAL_PRIORITY);
    }
    void OnDestroy() override {
        if (s_instance == static_cast<TShop*>(this)) s_instance = nullptr;
        Dispatcher::Unsubscribe(EventId::PageChanged, {this, &ShopBase::PageChanged});
    }
    void Update() override {
        if (GameData::TimeGettingError() || !scrollableArea) return;
        scrollPosition = GUIController::ScrollPanel(*scrollableArea, scrollPosition);
    }

protected:
    // A target of 2 or more jumps to the target less 2.
    static constexpr float kJump = 2.0f;

    // The fallback selection sound.
    virtual audio::AudioClipPtr SelectSound() const {
        const HangarController* hangar = HangarController::Instance();
        return hangar != nullptr ? hangar->tankSelectSound : nullptr;
    }
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // Scroll, then the action panel while on the page; the shops add their steps.
    virtual void OnItemSelected(ui::ToggleButtonGroup*) {
        RewindToSelectedToggle();
        if (IsInShop()) SetupActionBox();
    }
    virtual void SetupActionBox() {}
    virtual void SendFilledEvent() {}

    // The hangar sound, else `fallback` through the hangar controller.
    static void PlaySound(UIHangarSoundEnum sound, const audio::AudioClipPtr& fallback) {
        if (!AudioDispatcher::PlayClip(sound, false, false)) HangarController::PlaySound(fallback);
    }

    // Replaces the strip's cells with one per listed record of `catalogue`, in its order; `made`
    // runs on each new cell after its `Init`.
    template <class Record, class Listed, class Made>
    void FillStrip(const std::vector<std::shared_ptr<Record>>& catalogue, Listed listed, Made made) {
        m_selectors.emplace();
        itemsList.clear();
        itemsIdsList.clear();
        ui::ScrollableArea* area = scrollableArea.Get();
        engine::GameObject* content = area != nullptr ? area->contentContainer.Get() : nullptr;
        if (content == nullptr || !shopItemCellPrefab || !toggleButtonGroup) {
            engine::Debug::LogError(GuiPageName() + ": no strip, toggle group or cell template to fill");
            return;
        }
        engine::Transform* strip = content->transform();
        for (int i = 0; i < strip->childCount(); ++i) engine::Object::Destroy(strip->GetChild(i)->gameObject());
        ShopItemCell::ResetCellOffset();
        std::vector<ui::ToggleButton*> toggles;
        for (const std::shared_ptr<Record>& record : catalogue) {
            if (!record || !listed(*record)) continue;
            TCell* cell = engine::Instantiate(*shopItemCellPrefab, content->transform())->template GetComponent<TCell>();
            if (cell == nullptr) {
                engine::Debug::LogError(GuiPageName() + ": the cell template has no cell component");
                return;
            }
            cell->Init({static_cast<EntityData*>(record.get()), area});
            made(*cell);
            (*m_selectors)[record->Id()] = cell;
            itemsList.emplace_back(cell);
            itemsIdsList.push_back(record->Id());
            toggles.push_back(cell->toggle.Get());
        }
        toggleButtonGroup->SetToggleBtns(toggles);
        ToggleBehaviour();  // taps on the cells now reach the shop
        area->SetContentLength(area->ContentLength() + GUIController::halfScreenWidth / 2.0f);
    }

    // Lists cells placed with the page in place of a strip, in their order, keyed by `idOf` of
    // each; absent cells are skipped.
    template <class IdOf>
    void ListPlacedCells(const std::vector<engine::Ref<TCell>>& cells, IdOf idOf) {
        m_selectors.emplace();
        itemsList.clear();
        itemsIdsList.clear();
        std::vector<ui::ToggleButton*> toggles;
        for (const engine::Ref<TCell>& placed : cells) {
            TCell* cell = placed.Get();
            if (cell == nullptr) continue;
            const std::int32_t id = idOf(*cell);
            (*m_selectors)[id] = cell;
            itemsList.emplace_back(cell);
            itemsIdsList.push_back(id);
            toggles.push_back(cell->toggle.Get());
        }
        if (toggleButtonGroup) {
            toggleButtonGroup->SetToggleBtns(toggles);
            ToggleBehaviour();
        }
    }

    bool justOpened = false;
    float scrollPosition = -1.0f;
    std::vector<engine::Ref<TCell>> itemsList;
    std::vector<std::int32_t> itemsIdsList;
    std::int32_t lastClickedItemIdBeforeHidingWindow = 0;

private:
    void PageChanged(EventId, EventInfo* info) {
        const auto* changed = dynamic_cast<const EventInfo_U*>(info);
        if (changed == nullptr || changed->objects.size() < 2) return;
        const std::string page = GuiPageName();
        ShowWindow(changed->objects[1].AsString() == page);
        if (changed->objects[1].AsString() == page) OnOpen();
        if (changed->objects[0].AsString() == page) {
            const EntityData* selected = SelectedItemData();
            lastClickedItemIdBeforeHidingWindow = selected != nullptr ? selected->Id() : 0;
            OnClose();
        }
    }

    // The shop lives with the scene; its strip shows only on its page.
    void ShowWindow(bool shown) {
        for (engine::Behaviour* part : {static_cast<engine::Behaviour*>(scrollableArea.Get()), static_cast<engine::Behaviour*>(toggleButtonGroup.Get())}) {
            if (part != nullptr && part->gameObject() != gameObject()) part->gameObject()->SetActive(shown);
        }
    }

    std::optional<Selectors> m_selectors;
    std::unique_ptr<ToggleBehaviourWithoutPagesBase<int>> m_toggleBehaviour;
    inline static TShop* s_instance = nullptr;
};
