// `InventoryBase`: the base of the hangar's battle-slot panels: a grid (`factory`) of slot cells,
// each holding one content id or -1, and the rules for putting content in and taking it out. A
// panel takes only its own items (`IsMyItem`) and reports every change it handled
// (`SendEventToApplyChanges`). A component of the consumables page; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class EventInfo;
class Factory;
class IInventoryItem;

class InventoryBase : public engine::Behaviour {
public:
    static constexpr std::int32_t EMPTY_CELL_ID = -1;

    engine::Ref<Factory> factory;

    std::int32_t Capacity() { return GetCapacity(); }
    std::int32_t EmptyCellId() const { return EMPTY_CELL_ID; }
    bool IsAwaked() const { return isAwaked; }

    // The cells holding `contentId`, in grid order; the same list is refilled on every call.
    const std::vector<IInventoryItem*>& GetFactoryItemsWithContentId(std::int32_t contentId);
    bool HasFactoryItemWithContentId(std::int32_t contentId) { return !GetFactoryItemsWithContentId(contentId).empty(); }
    std::int32_t EmptyCellsCount();
    bool HasEmptyCell() { return EmptyCellsCount() > 0; }

    // `Capacity` empty cells, cell i made from [i, -1] with the common parameter "inventoryPanel".
    void CreateEmptyItems();
    // Into the empty cell `slot` (the first empty one for -1) when owned and not yet placed; an
    // occupied slot fails, with no other slot tried.
    bool Add(std::int32_t contentId, std::int32_t slot);
    // Empties the first cell holding `contentId`.
    void Clear(std::int32_t contentId);
    // A placing (`status` true) or clearing request for one of this panel's items, reported.
    void SetContentToInventory(std::int32_t contentId, bool status, std::int32_t slot);

    // Puts the saved slot choice and then owned content into the cells; the page runs it again
    // when it opens for a battle.
    virtual void FillInventory() {}

    // Overrides call the base hook first.
    void Awake() override;
    void Start() override;

protected:
    virtual void SendEventToApplyChanges(std::int32_t /*contentId*/, bool /*state*/, std::int32_t /*slot*/) {}
    virtual bool HaveContent(std::int32_t /*contentId*/) { return false; }
    virtual bool IsMyItem(std::int32_t /*id*/) { return false; }
    virtual std::int32_t GetCapacity() { return 0; }
    virtual void RemoveItemsThatAreNotMine() {}

    // The cells in grid order, without destroyed ones.
    std::vector<IInventoryItem*> Cells() const;

    // Shared by the slot panels, which answer the same requests for their own items.
    // Asks every panel, through `ChangeConsumableInventoryState`, to place `contentId`.
    static void RequestPlacing(std::int32_t contentId, std::int32_t slot);
    // A slot request [id, state, slot]; false (logged) for anything else.
    static bool ReadSlotRequest(const EventInfo* info, std::int32_t& contentId, bool& state, std::int32_t& slot);
    // Announces a handled request with `ConsumableInventoryStateChanged`.
    static void AnnounceChange(std::int32_t contentId, bool state, std::int32_t slot);
    // The saved slot choice slot by slot, then the owned ids of the page's list into the empty cells.
    void FillFrom(const std::vector<std::int32_t>& saved, const std::vector<std::int32_t>& pageList);
    // The cells' contents in grid order into `slots`, -1 for an empty cell.
    void WriteContents(std::vector<std::int32_t>& slots) const;
    // Empties every cell whose id has no holding at all in the profile.
    void RemoveUnheld();
    // A bought pack goes into the first empty cell unless a cell holds it already.
    void PlaceBought(const EventInfo* info);

    bool isAwaked = false;

private:
    std::vector<IInventoryItem*> list;
};
