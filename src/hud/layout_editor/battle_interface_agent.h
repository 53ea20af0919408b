// `BattleInterfaceAgent`: an adjustable battle control (or its copy in the layout editor) with
// three copies of its position and scale: the live ones (its transform), the saved ones and the
// template's defaults. The static half reads and writes the stored layout, the preference
// "BattleInterfaceData": a JSON array of {"id" (a string of digits), "PositionV2" {"x", "y"},
// "Scale" {"x", "y", "z"}} in list order. A stored value that is no array, and entries that are no
// object, miss a value, hold a non-finite number or a scale of 0 or less are dropped with one log
// line each, so those controls keep their template values. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/data/battle_interface_layout.h"

class BattleInterfaceAgent : public engine::Behaviour {
public:
    static constexpr const char* keySaveLoad = "BattleInterfaceData";

    std::int32_t id = 0;
    engine::Vector2 PositionV2Server;
    engine::Vector3 ScaleServer;
    engine::Vector2 positionV2Default;
    engine::Vector3 scaleDefault;

    // The local x and y; setting writes a local z of 0.
    engine::Vector2 PositionV2() const;
    void SetPositionV2(engine::Vector2 value);
    engine::Vector3 Scale() const;
    void SetScale(engine::Vector3 value);

    // Saved copy = live values.
    void OnSave();
    // Live values = saved copy.
    void OnExitDontSave();
    // Live values = defaults.
    void OnReset();
    // Defaults = live values.
    void TakeDefaultState();
    // Live values and saved copy = the record's.
    void Apply(const BattleInterfaceAgentRecord& record);
    BattleInterfaceAgentRecord Record() const { return {id, PositionV2Server, ScaleServer}; }

    // Writes the list under `keySaveLoad` and flushes the preferences.
    static void Save(std::span<const BattleInterfaceAgentRecord> agents);
    // Empty without a stored layout.
    static std::vector<BattleInterfaceAgentRecord> Load();
    static Json ConvertToJSONList(std::span<const BattleInterfaceAgentRecord> agents);
    static std::vector<BattleInterfaceAgentRecord> ConvertToBattleInterfaceAgentsList(const Json& list);
};
