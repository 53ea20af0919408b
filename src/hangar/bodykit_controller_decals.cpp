// The bodykit controller's decals: the Ugrastan models' named sticker objects, the separate sticker
// models of Zundrak and Lokmara, and the sticker kits of the other titles.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hangar/sticker_kit.h"
#include "src/hangar/sticker_kit_ug.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Together with an asset name such as "Tank_Left_7", this is where DrawDecalBase looks for sticker
// models.
constexpr const char* kStickersBundle = "stickers";
constexpr const char* kUgStickersPath = "Body/UG_Obves_stickers";
// `Zundrak` and `Lokmara` load their decals as separate models.
constexpr Game kModelDecalTitles = static_cast<Game>(3);

// With no decal catalogue loaded every id counts as unknown, so the drawing methods hide or clear
// decals instead of reading a null catalogue.
bool IsKnownDecal(std::int32_t id) { return GameData::decalInfos && GameData::decalInfos->contains(id); }

// Runs from the last child down, so the remaining indexes stay valid whether or not Destroy
// detaches a child at once.
void DestroyChildren(engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent.GetChild(i)->gameObject());
}

}  // namespace

void BodykitController::DrawDecal(std::int32_t decalId) {
    // Ids come from the profile and from other clients: an unknown one shows no decal.
    if (decalId != 0 && decalId != DEFAULT_BODYKIT_ID && !IsKnownDecal(decalId)) {
        // The warning does not end the call. The unknown id still goes to the title's own drawing
        // method, which is what takes the previous decal away.
        engine::Debug::LogWarning(fmt::format("Unknown decal id {0}", decalId));
    }
    if (GameData::IsGame(Game::Ugrastan)) {
        DrawDecalUG(decalId);
    } else if (GameData::IsGame(kModelDecalTitles)) {
        DrawDecalBase(decalId);
    } else {
        DrawDecalLegacy(decalId);
    }
    // Recorded only after the title's method was called: DrawDecalBase compares the new id with
    // this field to skip a repeat, and setting it earlier would make every draw look like one.
    currentDecalId = decalId;
}

void BodykitController::DrawDecalUG(std::int32_t decalId) {
    // A model without a body and a vehicle that is still coming soon are left quietly; a model
    // that has the body but lacks the sticker object is logged.
    if (transform()->Find("Body") == nullptr) return;
    const VehicleInfo* info = Info();
    if (info == nullptr || info->IsComingSoon()) return;
    engine::Transform* stickers = transform()->Find(kUgStickersPath);
    if (stickers == nullptr) {
        engine::Debug::LogError(fmt::format("'{0}' not found! ({1})", kUgStickersPath, gameObject()->name()));
        return;
    }
    // The common parent goes off for 0 or an unknown id, which hides all stickers below it at
    // once; the kits are still told the id.
    stickers->gameObject()->SetActive(IsKnownDecal(decalId));
    for (const StickerKitUG& kit : StickerKitsUG()) kit.TryActivate(decalId);
}

std::vector<StickerKitUG> BodykitController::StickerKitsUG() { return StickerKitUG::ParseList(*transform()); }

// The map is created even when no place is found, so the search runs once per controller. Missing
// places are left out, and DrawDecalBase then loads nothing for them.
void BodykitController::CacheStickersParents() {
    auto& cached = m_cachedStickersParents.emplace();
    for (const auto& [name, path] : STICKERS_PARENT_PAIRS) {
        if (engine::Transform* place = transform()->Find(path)) cached[name] = place;
    }
}

engine::Task<> BodykitController::DrawDecalBase(std::int32_t decalId) {
    // Returns before the draw number is raised, so asking again for the decal that is still
    // loading does not cancel that load.
    if (decalId == currentDecalId) co_return;
    if (!m_cachedStickersParents) CacheStickersParents();
    // Each draw takes a number and gives up after a wait if it is no longer the latest. If draw 5
    // is loading and a clearing call becomes draw 6, draw 5 resumes, sees 6 and attaches nothing.
    const std::uint32_t draw = ++m_decalDraws;
    if (!IsKnownDecal(decalId)) {
        for (auto& [name, place] : *m_cachedStickersParents) {
            if (engine::Transform* parent = place.Get()) DestroyChildren(*parent);
        }
        co_return;
    }
    const engine::Ref<BodykitController> self(this);
    const VehicleInfo* info = Info();
    const std::string prefabName = info != nullptr ? info->PrefabName() : std::string();
    for (const auto& [name, path] : STICKERS_PARENT_PAIRS) {
        if (!m_cachedStickersParents->contains(name)) continue;
        const std::string assetName = fmt::format("{0}_{1}_{2}", prefabName, name, decalId);
        const std::shared_ptr<engine::ObjectTemplate> asset =
            co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kStickersBundle, assetName);
        // A newer draw started during the wait decides what the places show.
        if (!self || draw != m_decalDraws) co_return;
        // Looked up again after the wait, because the place may have been destroyed meanwhile; the
        // name is known to be in the map, so the brackets add no entry.
        engine::Transform* place = (*m_cachedStickersParents)[name].Get();
        if (asset == nullptr || place == nullptr) continue;
        engine::GameObject* copy = engine::Instantiate(*asset, transform());
        if (copy == nullptr) {
            engine::Debug::LogError(fmt::format("Sticker '{0}' could not be made", assetName));
            for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
                if (root->name().find("Stickers") != std::string::npos) engine::Object::Destroy(root);
            }
            co_return;
        }
        // The old sticker goes only once its replacement exists, so the place is not bare during
        // the load. This must stay before SetParent, or the new copy would be destroyed with the
        // old children.
        DestroyChildren(*place);
        copy->transform()->SetParent(place, !GameData::IsGame(Game::Zundrak));
    }
    // Reached only by a draw that went through all places without being overtaken; clearing a
    // decal sends no event. The event carries the decal id from the vehicle's data, not the
    // argument.
    if (const VehicleController* vehicle = Vehicle(); vehicle != nullptr && vehicle->data) {
        EventInfo_II drawn(vehicle->data->playerId, vehicle->data->decalId);
        Dispatcher::SendLocalEvent(EventId::BattleStickerDrawn, &drawn);
    }
}

void BodykitController::DrawDecalLegacy(std::int32_t decalId) {
    // The argument true asks for kits on inactive objects too, since a kit that is switched off
    // must be found before it can be switched on.
    for (StickerKit* kit : gameObject()->GetComponentsInChildren<StickerKit>(true)) kit->TryActivate(decalId);
}
