/*
 * Holds the scene's map data and fades the outline grid by the own vehicle's distance from the
 * grid's centre. Awake claims the static instance and subscribes; Start then derives the fade
 * threshold, the grid colour and the zone colliders. Each appearance of the main tank starts a
 * fresh fading routine, and a reconnect cancels it. The static getters read through the live
 * instance, so zone colliders and the centre position are empty until Start has run.
 */
#include "src/fx/scenery/map.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait_instructions.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/go_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/countdown_battle.h"

// These are the set-up values; the grid colour, the fade threshold and the zone colliders are
// worked out in Start.
KR_COMPONENT(Map, KR_FIELD(outlineGrid), KR_FIELD(mapCenter), KR_FIELD(mapCollider), KR_FIELD(cameraClippingDistance),
             KR_FIELD(isDark));

namespace {

constexpr float kFadeSamplePeriod = 0.1f;
constexpr const char* kGridColor = "_Color";
// The titles whose maps need no out-of-map zones: Lokmara, Ugrastan and Dolquay.
constexpr Game kTitlesWithoutZones = static_cast<Game>(38);

}  // namespace

engine::Transform* Map::MapCenter() { return Instance() != nullptr ? Instance()->mapCenter.Get() : nullptr; }
// Taken from the object tagged `outOfMapCol`, not from the `mapCenter` transform, so the two
// centres can differ.
engine::Vector3 Map::MapCenterPos() { return Instance() != nullptr ? Instance()->mapCenterPos : engine::Vector3{}; }
physics::Collider* Map::OutOfMapWarningCol() {
    return Instance() != nullptr ? Instance()->outOfMapWarningCol.Get() : nullptr;
}
physics::Collider* Map::OutOfMapCol() { return Instance() != nullptr ? Instance()->outOfMapCol.Get() : nullptr; }
physics::Collider* Map::OutOfMapRespawnCol() {
    return Instance() != nullptr ? Instance()->outOfMapRespawnCol.Get() : nullptr;
}
bool Map::IsDark() { return Instance() != nullptr && Instance()->isDark; }

void Map::Awake() {
    // The check comes before `SetInstance`, so the map that woke first keeps its place and a later
    // one leaves with `m_registered` still false.
    if (Map* live = Instance()) {
        engine::Debug::LogError(fmt::format("Awaking {0} ({1}) '{2}', found another instance on scene: '{3}'!",
                                            gameObject()->name(), "Map", GOExtensions::GetPath(*gameObject()),
                                            GOExtensions::GetPath(*live->gameObject())));
        return;
    }
    SetInstance(this);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Map::OnMainTankAppeared}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &Map::OnBeforeReconnecting}, Dispatcher::NORMAL_PRIORITY);
    m_registered = true;
}

void Map::Start() {
    SetOutLineGrid();
    FindOutOfMapColliders();
}

void Map::OnDestroy() {
    // Only the live map lets go: a duplicate's end leaves the scene its map.
    if (Instance() == this) SetInstance(nullptr);
    // A duplicate never subscribed, so it has nothing to take back.
    if (!m_registered) return;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Map::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &Map::OnBeforeReconnecting});
}

// Without a grid the colour and threshold keep their defaults, which does no harm because the
// fader ends at once in that case.
void Map::SetOutLineGrid() {
    render::MeshRenderer* grid = outlineGrid.Get();
    if (grid == nullptr) return;
    // Red, green and blue stay as the material has them; the fader overwrites the alpha with each
    // sample.
    if (const render::MaterialPtr material = grid->sharedMaterial()) outlineGridColor = material->GetColor(kGridColor);
    const engine::Vector3 extents = grid->bounds().extents;
    // The threshold is a squared distance, 0.7 of m squared. With extents of 280 by 150, m is
    // min(200, 150) = 150 and `offset` is 22500 - 6750 = 15750, so the grid begins to show about
    // 125 units from its centre.
    const float m = std::min(extents.x - 80.0f, extents.z);
    offset = m * m + m * m * -0.3f;
}

void Map::FindOutOfMapColliders() {
    const auto find = [](const char* tag) -> engine::GameObject* { return engine::FindWithTag(tag); };
    engine::GameObject* warning = find("outOfMapWarningCol");
    engine::GameObject* outOfMap = find("outOfMapCol");
    engine::GameObject* respawn = find("outOfMapRespawnCol");
    // A missing zone is logged but stops nothing: its collider stays null and the other zones are
    // still set. The listed titles skip the messages, not the lookup.
    if (!GameData::IsGame(kTitlesWithoutZones)) {
        if (outOfMap == nullptr) engine::Debug::LogError("Missing \"outOfMapCol\"");
        if (warning == nullptr) engine::Debug::LogError("Missing \"outOfMapWarningCol\"");
        if (respawn == nullptr) engine::Debug::LogError("Missing \"outOfMapRespawnCol\"");
    }
    const auto colliderOf = [](engine::GameObject* object) -> physics::Collider* {
        return object != nullptr ? object->GetComponent<physics::Collider>() : nullptr;
    };
    outOfMapWarningCol = colliderOf(warning);
    outOfMapCol = colliderOf(outOfMap);
    outOfMapRespawnCol = colliderOf(respawn);
    // Without the zone object the centre falls back to the origin.
    mapCenterPos = outOfMap != nullptr ? outOfMap->transform()->position() : engine::Vector3{};
}

// Switches the renderer and leaves `isOutlineGridActivated` alone; the fader changes the flag and
// the renderer together, and acts only when the two states must change.
void Map::SetActiveOutlineGrid(bool activate) {
    if (render::MeshRenderer* grid = outlineGrid.Get()) grid->SetEnabled(activate);
}

engine::Routine Map::OutOfMapGridFading(engine::CancellationToken token) {
    while (true) {
        const engine::Transform* vehicle = UpwardLink<CountdownBattle>::Get().MyVehicle();
        render::MeshRenderer* grid = outlineGrid.Get();
        // Ends the routine for good when the vehicle or the grid is gone; the next
        // `MainTankAppeared` starts another.
        if (vehicle == nullptr || grid == nullptr) co_return;
        engine::Vector3 d = grid->transform()->position() - vehicle->position();
        // Height is dropped, so a vehicle flying high above the centre does not count as far away.
        d.y = 0.0f;
        // Both sides stay squared, which saves a root. With `offset` 15750, s = 23625 (about 154
        // units) gives a fade of 0.5, and 31500 (about 177 units) or more gives 1.
        const float s = d.sqrMagnitude();
        // A grid too small to have a threshold shows as soon as the vehicle is off its centre.
        const float fade = offset > 0.0f ? engine::Mathf::Clamp01((s - offset) / offset) : (s > 0.0f ? 1.0f : 0.0f);
        // The renderer is switched only when the fade leaves or reaches zero, not at each sample.
        if (fade > 0.0f && !isOutlineGridActivated) {
            isOutlineGridActivated = true;
            SetActiveOutlineGrid(true);
        } else if (engine::Mathf::Approximately(fade, 0.0f) && isOutlineGridActivated) {
            isOutlineGridActivated = false;
            SetActiveOutlineGrid(false);
        }
        outlineGridColor.a = fade;
        if (const render::MaterialPtr material = grid->material()) material->SetColor(kGridColor, outlineGridColor);
        // Tested after the sample and before the wait, so a routine cancelled while waiting can
        // take one more sample before it ends.
        if (token.IsCancellationRequested()) co_return;
        co_yield engine::WaitRealtime{kFadeSamplePeriod};
    }
}

void Map::OnMainTankAppeared(EventId, EventInfo*) {
    // A new fader replaces the one before, and runs even after a reconnect cancelled that one.
    cts.Cancel();
    if (outOfMapGridFadingTask) StopRoutine(*outOfMapGridFadingTask);
    // A cancelled source cannot serve again: its token would end the new fader after the first
    // sample.
    cts = engine::CancellationSource();
    outOfMapGridFadingTask = StartRoutine(OutOfMapGridFading(cts.Token()));
    Settings::SetQuality();
}

void Map::OnBeforeReconnecting(EventId, EventInfo*) {
    // The routine is not stopped here but ends itself at its next token check, so the handle can
    // be dropped at once.
    cts.Cancel();
    outOfMapGridFadingTask.reset();
}

engine::Vector3 Map::FindRandomPointOnMap() const {
    const physics::Collider* bounded = mapCollider.Get();
    const engine::Transform* centre = mapCenter.Get();
    // Without the collider or the centre the result is the zero vector, the same value as for a
    // ray that meets nothing.
    if (bounded == nullptr || centre == nullptr) return {};
    const engine::Bounds b = bounded->bounds();
    engine::Vector3 p =
        centre->position() + engine::Vector3{0.0f, 0.0f, 1.0f} * engine::Random::Range(b.min().z, b.max().z);
    p = p + engine::Vector3{-1.0f, 0.0f, 0.0f} * engine::Random::Range(b.min().x, b.max().x);
    // The ray starts 10 units below the top of the bounds, raised by the centre's own height: with
    // a top of 200 and a centre at height 0, it starts at 190.
    p = p + engine::Vector3{0.0f, 1.0f, 0.0f} * (b.max().y - 10.0f);
    physics::RaycastHit hit;
    physics::Physics::Raycast(p, engine::Vector3{0.0f, -1.0f, 0.0f}, hit);
    return hit.point;
}
