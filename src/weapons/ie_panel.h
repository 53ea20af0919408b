// `IEPanel`: the battle interface's row of effect cells for the own vehicle's timed effects, one cell
// per UI id, growing to the left from the wrapper, which stays centred on its parent. The battle
// controller and the vehicle add, time and remove the cells; the panel watches nothing itself. One
// per battle scene (`Instance`); main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

class IECell;

class IEPanel : public engine::Behaviour {
public:
    static IEPanel* Instance();

    void Awake() override;
    void OnDestroy() override;

    // The cell of `uiId`: the one it has, else a new one; null for an empty icon name.
    IECell* AddCell(std::int32_t uiId, const std::string& iconName);
    void RemoveCell(std::int32_t uiId);
    // Removes every item cell; the others keep their places.
    void RemoveAllItemsCells();
    IECell* GetCell(std::int32_t uiId) const;
    void UpdateWrapperPos();
    std::size_t CellCount() const { return commonCells.size(); }

    std::shared_ptr<engine::ObjectTemplate> ieCellTemplate;
    float cellWidth = 100.0f;
    engine::Ref<engine::Transform> cellsWrapper;
    bool useSpritesWithFrame = true;

private:
    std::vector<IECell*> commonCells;
    std::map<std::int32_t, IECell*> commonCellsDict;
};
