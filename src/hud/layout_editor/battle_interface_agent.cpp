/*
 * Moves a control's position and scale between its transform, two snapshots in memory and a JSON
 * text in the preferences. TakeDefaultState comes first, while the template's values are live;
 * Apply then lays a stored record over them. Later OnSave refreshes the saved snapshot from the
 * transform, while OnExitDontSave and OnReset write a snapshot back to it. Save and Load work on
 * plain records and touch no agent, so pairing records with agents is left to the caller.
 */
#include "src/hud/layout_editor/battle_interface_agent.h"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"
#include "platform/engine/transform.h"
#include "src/core/collection_extensions.h"

KR_COMPONENT(BattleInterfaceAgent, KR_FIELD(id));

namespace {

using CE = CollectionExtensions;

// A number of `object[key]`, when it is there and finite.
std::optional<float> FiniteNumber(const Json& object, std::string_view key) {
    float value = 0.0f;
    // The isfinite test turns an infinity or a NaN into a missing value, so ReadEntry rejects the
    // entry before such a number can reach a transform.
    if (!CE::Extract(object, key, value, false) || !std::isfinite(value)) return std::nullopt;
    return value;
}

// `id` is an out parameter filled before the other members are read, so the caller can name the
// entry in its log line even when nullopt comes back.
std::optional<BattleInterfaceAgentRecord> ReadEntry(const Json& entry, std::int32_t& id) {
    id = 0;
    bool whole = CE::Extract(entry, "id", id, false);
    JsonObjectNode position;
    JsonObjectNode scale;
    // `whole` stands last in the condition so that this extraction runs even when an earlier one
    // failed. The node test is needed because the node is dereferenced below.
    whole = CE::Extract(entry, "PositionV2", position, false) && position.node != nullptr && whole;
    whole = CE::Extract(entry, "Scale", scale, false) && scale.node != nullptr && whole;
    if (!whole) return std::nullopt;
    const std::optional<float> x = FiniteNumber(*position.node, "x");
    const std::optional<float> y = FiniteNumber(*position.node, "y");
    const std::optional<float> sx = FiniteNumber(*scale.node, "x");
    const std::optional<float> sy = FiniteNumber(*scale.node, "y");
    const std::optional<float> sz = FiniteNumber(*scale.node, "z");
    if (!x || !y || !sx || !sy || !sz) return std::nullopt;
    // A control of no size could never be found again to be resized.
    if (*sx <= 0.0f || *sy <= 0.0f || *sz <= 0.0f) return std::nullopt;
    return BattleInterfaceAgentRecord{id, {*x, *y}, {*sx, *sy, *sz}};
}

}  // namespace

engine::Vector2 BattleInterfaceAgent::PositionV2() const {
    const engine::Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

// Reading and writing back flattens the element: a local position of (10, 20, 5) reads as (10, 20)
// and is written as (10, 20, 0).
void BattleInterfaceAgent::SetPositionV2(engine::Vector2 value) { transform()->SetLocalPosition({value.x, value.y, 0.0f}); }

engine::Vector3 BattleInterfaceAgent::Scale() const { return transform()->localScale(); }

void BattleInterfaceAgent::SetScale(engine::Vector3 value) { transform()->SetLocalScale(value); }

// Works in memory alone; the stored layout changes when the agents' records are passed to Save.
void BattleInterfaceAgent::OnSave() {
    PositionV2Server = PositionV2();
    ScaleServer = Scale();
}

void BattleInterfaceAgent::OnExitDontSave() {
    SetPositionV2(PositionV2Server);
    SetScale(ScaleServer);
}

void BattleInterfaceAgent::OnReset() {
    SetPositionV2(positionV2Default);
    SetScale(scaleDefault);
}

// Has to run before Apply. Afterwards it would take the stored layout for the default, and OnReset
// would return to that.
void BattleInterfaceAgent::TakeDefaultState() {
    positionV2Default = PositionV2();
    scaleDefault = Scale();
}

// Sets snapshot and transform together, so that OnExitDontSave has the applied record to go back
// to. `record.id` is not compared with `id`: the caller must pass the record that belongs to this
// agent.
void BattleInterfaceAgent::Apply(const BattleInterfaceAgentRecord& record) {
    ScaleServer = record.ScaleServer;
    SetScale(record.ScaleServer);
    PositionV2Server = record.PositionV2Server;
    SetPositionV2(record.PositionV2Server);
}

void BattleInterfaceAgent::Save(std::span<const BattleInterfaceAgentRecord> agents) {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    // Replaces the whole stored list, so `agents` has to hold each control whose layout is to be
    // kept. An empty span stores an empty array.
    prefs->SetString(keySaveLoad, JsonText::Write(ConvertToJSONList(agents)));
    prefs->TrySave("BattleInterfaceAgent");
}

std::vector<BattleInterfaceAgentRecord> BattleInterfaceAgent::Load() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(keySaveLoad)) return {};
    return ConvertToBattleInterfaceAgentsList(JsonText::Read(prefs->GetString(keySaveLoad)));
}

Json BattleInterfaceAgent::ConvertToJSONList(std::span<const BattleInterfaceAgentRecord> agents) {
    Json list = Json::array();
    for (const BattleInterfaceAgentRecord& agent : agents) {
        Json entry = Json::object();
        // The id is written as text, 7 as "7", while the coordinates stay numbers; ReadEntry
        // extracts it back into an integer.
        entry["id"] = std::to_string(agent.id);
        entry["PositionV2"] = {{"x", agent.PositionV2Server.x}, {"y", agent.PositionV2Server.y}};
        entry["Scale"] = {{"x", agent.ScaleServer.x}, {"y", agent.ScaleServer.y}, {"z", agent.ScaleServer.z}};
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<BattleInterfaceAgentRecord> BattleInterfaceAgent::ConvertToBattleInterfaceAgentsList(const Json& list) {
    std::vector<BattleInterfaceAgentRecord> agents;
    if (!list.is_array()) {
        engine::Debug::LogError("Error while parsing BattleInterFaceAgents data => the stored layout is no list");
        return agents;
    }
    for (const Json& entry : list) {
        // A bad entry is skipped instead of ending the loop, so one damaged control does not cost
        // the others their layout.
        if (!entry.is_object()) {
            engine::Debug::LogError("Error while parsing BattleInterFaceAgents data => an entry is no object");
            continue;
        }
        std::int32_t id = 0;
        if (std::optional<BattleInterfaceAgentRecord> agent = ReadEntry(entry, id)) {
            agents.push_back(*agent);
        } else {
            engine::Debug::LogError(fmt::format("Error while parsing BattleInterFaceAgents data in this id:{0}", id));
        }
    }
    return agents;
}
