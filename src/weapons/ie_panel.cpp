/*
 * Keeps a horizontal row of effect cells under a wrapper transform. The vector holds the cells in
 * row order and the map finds one by its UI id; adding and removing change both together, so their
 * sizes agree. Layout is recomputed from the two: the vector gives a cell its slot, and the map's
 * size shifts the wrapper to keep the row centred.
 */
#include "src/weapons/ie_panel.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "src/weapons/ie_cell.h"

KR_COMPONENT(IEPanel, KR_FIELD(ieCellTemplate), KR_FIELD(cellWidth), KR_FIELD(cellsWrapper),
             KR_FIELD(useSpritesWithFrame));

namespace {

IEPanel* g_instance = nullptr;

}  // namespace

IEPanel* IEPanel::Instance() { return g_instance; }

void IEPanel::Awake() {
    g_instance = this;
    commonCells.reserve(4);
}

void IEPanel::OnDestroy() {
    // A newer panel may have taken the slot in its own `Awake`; its pointer must survive this
    // one's end.
    if (g_instance == this) g_instance = nullptr;
}

IECell* IEPanel::AddCell(std::int32_t uiId, const std::string& iconName) {
    if (iconName.empty()) return nullptr;
    if (IECell* held = GetCell(uiId)) return held;
    if (ieCellTemplate == nullptr || !cellsWrapper) return nullptr;
    engine::GameObject* object = engine::Instantiate(*ieCellTemplate, cellsWrapper.Get());
    IECell* cell = object != nullptr ? object->GetComponent<IECell>() : nullptr;
    if (cell == nullptr) {
        // A template without an `IECell` would leave an object under the wrapper that neither
        // container knows.
        if (object != nullptr) engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    commonCells.push_back(cell);
    const auto n = static_cast<float>(commonCells.size());
    // The new cell is already counted: with a width of 100 the third lands at -(3 - 1) * 100 =
    // -200.
    object->transform()->SetLocalPosition({-(n - 1.0f) * cellWidth, 0.0f, 0.0f});
    cell->SetIconName(iconName);
    if (!cell->IsEffect()) cell->SetIsEffect(true);
    commonCellsDict[uiId] = cell;
    UpdateWrapperPos();
    return cell;
}

void IEPanel::RemoveCell(std::int32_t uiId) {
    const auto found = commonCellsDict.find(uiId);
    if (found == commonCellsDict.end()) return;
    IECell* cell = found->second;
    // Both containers drop the pointer before the layout pass, which dereferences what the vector
    // still holds.
    commonCellsDict.erase(found);
    std::erase(commonCells, cell);
    engine::Object::Destroy(cell->gameObject());
    UpdateWrapperPos();
}

void IEPanel::RemoveAllItemsCells() {
    for (auto it = commonCellsDict.begin(); it != commonCellsDict.end();) {
        IECell* cell = it->second;
        if (cell->IsEffect()) {
            ++it;
            continue;
        }
        engine::Object::Destroy(cell->gameObject());
        std::erase(commonCells, cell);
        // `erase` returns the next entry, so the loop advances without touching the removed
        // iterator.
        it = commonCellsDict.erase(it);
    }
}

IECell* IEPanel::GetCell(std::int32_t uiId) const {
    const auto found = commonCellsDict.find(uiId);
    return found != commonCellsDict.end() ? found->second : nullptr;
}

void IEPanel::UpdateWrapperPos() {
    for (std::size_t i = 0; i < commonCells.size(); ++i) {
        commonCells[i]->transform()->SetLocalPosition({-static_cast<float>(i) * cellWidth, 0.0f, 0.0f});
    }
    if (!cellsWrapper) return;
    const engine::Vector3 at = cellsWrapper->localPosition();
    const auto k = static_cast<float>(commonCellsDict.size());
    // Three cells of width 100 sit at 0, -100 and -200; moving the wrapper to +100 puts the middle
    // one on the parent's centre.
    cellsWrapper->SetLocalPosition({cellWidth * (k - 1.0f) * 0.5f, at.y, at.z});
}
