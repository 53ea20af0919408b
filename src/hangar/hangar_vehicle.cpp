/*
 * Keeps the model of one vehicle under this object while it is enabled. `OnEnable` starts
 * `LoadGeometry`, which waits for the asset, builds the model, places it and paints it;
 * `OnDisable` destroys it. As the load is suspended several times, `m_activations` tells it after
 * each wait whether its activation is still the current one. The body lookups search the finished
 * model and cache the result until `DestroyModel`. The name parsing at the end is independent of
 * all this.
 */
#include "src/hangar/hangar_vehicle.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/quality_manager.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/settings.h"
#include "src/fx/cameras/hangar_camera_controller.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hangar/game_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/vehicle_shop.h"
#include "src/startup/asset_bundle_manager.h"

KR_COMPONENT(HangarVehicle, KR_FIELD(Id));

namespace {

// `Zundrak` and the store builds of mask 0x20000 place their models on the scene's vehicle point.
constexpr Game kCorrectedPositionTitles = static_cast<Game>(0x20001);

}  // namespace

void HangarVehicle::OnEnable() {
    // An id of zero or below means no vehicle: nothing is loaded or subscribed, and `OnDisable`
    // applies the same test.
    if (Id <= 0) return;
    m_active = true;
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &HangarVehicle::OnQualityLevelChanged}, Dispatcher::NORMAL_PRIORITY);
    // The load keeps the count it was started with. Enable, disable, enable gives 1, 2, 3, so a
    // load still holding 1 stops at its next check.
    LoadGeometry(++m_activations);
}

void HangarVehicle::OnDisable() {
    if (Id <= 0 || !m_active) return;
    m_active = false;
    // The load of this activation finds the count moved on and stops.
    ++m_activations;
    DestroyModel();
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &HangarVehicle::OnQualityLevelChanged});
}

void HangarVehicle::DestroyModel() {
    // The material change is cancelled first, so it is told to stop before the objects it works on
    // are destroyed.
    if (m_materialChange) m_materialChange->Cancel();
    engine::Transform* self = transform();
    // Clears everything below this object, so nothing lasting may be parented here. Going from the
    // last child down keeps the remaining indices valid if a child leaves the list at once.
    for (int i = self->childCount() - 1; i >= 0; --i) engine::Object::Destroy(self->GetChild(i)->gameObject());
    // Cleared so that `Body` searches the next model afresh.
    m_bodykit = nullptr;
    m_bodyMesh = nullptr;
}

BodykitController* HangarVehicle::Bodykit() const { return m_bodykit.Get(); }

// Null both before the vehicle table is there and for an id it lacks; `LoadGeometry` shows the
// coming-soon model in either case.
const VehicleInfo* HangarVehicle::Info() const {
    if (!GameData::vehicleInfos) return nullptr;
    const auto found = GameData::vehicleInfos->find(Id);
    return found != GameData::vehicleInfos->end() ? found->second.get() : nullptr;
}

engine::Task<> HangarVehicle::LoadGeometry(std::uint32_t activation) {
    if (HangarController::Instance() == nullptr) {
        engine::Debug::LogError("HangarController.Instance is null!!! exit LoadGeometry()");
        co_return;
    }
    // The object can be destroyed during a wait, so members may be touched after a `co_await` only
    // once this reference has been tested. The name is copied below for a similar reason: `info`
    // is not used after the first wait.
    const engine::Ref<HangarVehicle> self(this);
    const VehicleInfo* info = Info();
    const bool comingSoon = info == nullptr || info->IsComingSoon();
    const std::string name = comingSoon ? std::string(kComingSoonModel) : info->PrefabNameHangar();
    const std::shared_ptr<engine::ObjectTemplate> asset =
        co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kBundle, name);
    if (!self) co_return;
    // Checked before anything is made, so a load whose activation ended leaves nothing behind.
    const auto superseded = [&] {
        // The coming-soon model may stand for a vehicle without a record, so there is no prefab
        // name to compare and the count alone decides.
        if (comingSoon) return activation != m_activations;
        const VehicleInfo* inView = VehicleShop::VehicleInViewInfo();
        // The shop may have moved on to another vehicle while the asset was loading. Prefab names
        // are compared, not ids, so vehicles sharing a model count as the same.
        return activation != m_activations || inView == nullptr || inView->PrefabNameHangar() != name;
    };
    if (asset == nullptr) {
        engine::Debug::LogError("There is no vehicle prefab in bundle '" + AssetBundleManager::GameBundle(kBundle) +
                                "' with name '" + name + "'.");
        co_return;
    }
    if (superseded()) {
        const VehicleInfo* inView = VehicleShop::VehicleInViewInfo();
        engine::Debug::Log("Ignore loading geometry! vehiclePrefabName = " + name +
                           ", VehicleShop.VehicleInViewInfo.PrefabNameHangar = " +
                           (inView != nullptr ? inView->PrefabNameHangar() : std::string()));
        co_return;
    }
    engine::GameObject* model = engine::Instantiate(*asset, transform());
    if (model == nullptr) {
        engine::Debug::LogError("hangarVehicleSourceGO == null! LoadGeometry() Failed!");
        co_return;
    }
    CorrectVehiclePosition(*model->transform());
    SetCamParams(model->GetComponentInChildren<HangarVehicleCamParams>(true));
    m_bodykit = model->GetComponent<BodykitController>();
    if (BodykitController* bodykit = m_bodykit.Get()) {
        bodykit->SetVehicleId(Id);
        bodykit->RefreshDefaultMaterials();
        co_await bodykit->SpecialObjectsLoading();
        // If the activation ended during the wait, `OnDisable` has already removed the model, and
        // a newer load may be at work.
        if (!self || activation != m_activations) co_return;
    }
    CenterVehicle();
    // A vehicle without an entry in the upgrades ends here with its default materials.
    // `HangarVehicleGeometryLoaded` is not sent for it, so listeners can't rely on that event for
    // every model shown.
    if (!ProfileInfo::vehicleUpgrades || !ProfileInfo::vehicleUpgrades->contains(Id)) co_return;
    // A reference into the profile's map, used only up to the next `co_await`; do not carry it
    // past that, since the map may change meanwhile.
    const std::shared_ptr<VehicleUpgrades>& upgrades = ProfileInfo::vehicleUpgrades->at(Id);
    if (BodykitController* bodykit = m_bodykit.Get(); bodykit != nullptr && upgrades) {
        bodykit->DrawCamouflage(upgrades->CamouflageId());
        bodykit->DrawDecal(upgrades->DecalId());
    }
    co_await ChangeMaterials();
    if (!self || activation != m_activations) co_return;
    EventInfo_I loaded(Id);
    Dispatcher::SendLocalEvent(EventId::HangarVehicleGeometryLoaded, &loaded);
}

// Called by the load and by a change of quality level. Each call cancels the change before it and
// works with a token of its own, so the latest request is the one left running.
engine::Task<> HangarVehicle::ChangeMaterials() {
    if (m_materialChange) m_materialChange->Cancel();
    m_materialChange.emplace();
    co_await QualityManager::HangarVehicleMaterialsChanging(gameObject(), Settings::GraphicsLevel(), m_materialChange->Token(), true);
}

void HangarVehicle::OnQualityLevelChanged(EventId, EventInfo*) { ChangeMaterials(); }

void HangarVehicle::CorrectVehiclePosition(engine::Transform& model) {
    if (!GameData::IsGame(kCorrectedPositionTitles)) return;
    engine::Transform* vehiclePoint = GetVehiclePoint();
    // Both points are needed; if either is missing, the model stays where it was instantiated.
    engine::Transform* hangarPoint = vehiclePoint != nullptr ? model.Find(kHangarPoint) : nullptr;
    if (hangarPoint == nullptr) return;
    // Moves the model by the gap between the two points. With the model at x = 2, its hangar point
    // at 3 and the scene's point at 10, the model goes to 9, which puts its point at 10 before the
    // turn below.
    model.SetPosition(model.position() + (vehiclePoint->position() - hangarPoint->position()));
    model.SetEulerAngles(model.eulerAngles() + (vehiclePoint->eulerAngles() - hangarPoint->eulerAngles()));
}

engine::Transform* HangarVehicle::GetVehiclePoint() {
    // The scene is searched once: a found point is kept, and a failed search is remembered in
    // `m_isNoVehiclePoint`, so later loads don't walk the root objects again.
    if (m_vehiclePoint || m_isNoVehiclePoint) return m_vehiclePoint.Get();
    const std::optional<std::string> rootName = GameInfo::GetHangarSceneGameObjectName(GameData::CurInterface(), ProfileInfo::IsPlayerVIP());
    // The scene's root object depends on the interface and on the player's VIP state; without a
    // name for it there is nothing to search.
    if (rootName) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root->name() != *rootName) continue;
            m_vehiclePoint = root->transform()->Find(kVehiclePoint);
            break;
        }
    }
    if (!m_vehiclePoint) m_isNoVehiclePoint = true;
    return m_vehiclePoint.Get();
}

void HangarVehicle::CenterVehicle() {
    if (!GameData::IsGame(Game::Lokmara)) return;
    const HangarCameraController* camera = HangarCameraController::Instance();
    render::Renderer* body = BodyRenderer();
    if (camera == nullptr || body == nullptr) return;
    const engine::Vector3 center = body->bounds().center;
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 position = transform()->position();
    // Brings the body's centre level with the camera in x and z and keeps the height. With the eye
    // at x = 5, the centre at 3 and this object at 1, the object moves to 3, a shift of 2 that
    // takes the centre to 5.
    transform()->SetPosition({eye.x - center.x + position.x, position.y, eye.z - center.z + position.z});
}

engine::GameObject* HangarVehicle::Body() {
    if (m_bodyMesh) return m_bodyMesh.Get();
    for (engine::Transform* node : TransformExtensions::GetAllChildrenRecursively(*transform())) {
        const engine::Transform* parent = node->parent();
        // Models mark the body in two ways: a node called "Body", or a direct child of
        // "Mesh_Body". A match without a renderer is passed over, so `BodyRenderer` can rely on
        // the node returned.
        const bool named = node->gameObject()->name() == "Body" || (parent != nullptr && parent->gameObject()->name() == "Mesh_Body");
        if (!named || node->gameObject()->GetComponent<render::Renderer>() == nullptr) continue;
        m_bodyMesh = node->gameObject();
        return node->gameObject();
    }
    return nullptr;
}

render::Renderer* HangarVehicle::BodyRenderer() {
    engine::GameObject* body = Body();
    return body != nullptr ? body->GetComponent<render::Renderer>() : nullptr;
}

render::MeshPtr HangarVehicle::BodyMeshFilter() {
    engine::GameObject* body = Body();
    const render::MeshFilter* filter = body != nullptr ? body->GetComponent<render::MeshFilter>() : nullptr;
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

// Reads the id from the first piece between underscores: "12_abc" gives 12. If that piece contains
// the short name of `Corvell`, the second piece is read instead. `id` is meaningful only when the
// result is true, as "12a" writes 12 and still fails.
bool HangarVehicle::TryParseIdFromObjectName(std::string_view name, std::int32_t& id) {
    std::vector<std::string_view> pieces;
    // Produces at least one piece, an empty one for an empty name, so `front` below is always
    // valid.
    for (size_t start = 0;;) {
        const size_t end = name.find('_', start);
        pieces.push_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string corvell = GameData::GetInterfaceShortName(Interface::Corvell);
    std::string_view piece = pieces.front();
    // An empty search text is found in every string, so without the first test each name would be
    // read from its second piece.
    if (!corvell.empty() && piece.find(corvell) != std::string_view::npos) {
        if (pieces.size() < 2) return false;
        piece = pieces[1];
    }
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be a number: trailing characters, an empty piece and a value beyond 32
    // bits all fail.
    return !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
}

std::int32_t HangarVehicle::IdFromObjectName() const {
    std::int32_t id = 0;
    // For callers that can't go on without an id; where a name may lack one,
    // `TryParseIdFromObjectName` reports it without throwing.
    if (!TryParseIdFromObjectName(gameObject()->name(), id)) throw std::invalid_argument("No vehicle id in the name " + gameObject()->name());
    return id;
}
