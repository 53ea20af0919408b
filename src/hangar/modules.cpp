/*
 * Shows upgrade stages on a vehicle model by switching its child objects on and off. `Awake` turns
 * the children's names into a list of stage parts; the event handlers then compare each part's
 * threshold with the vehicle's level in the profile. A delivered module also puts an outline
 * material on the stage reached exactly, and `Update` pulses that material's alpha while the clip
 * plays. `activeModule` links the two: the delivery handler sets it, `Update` reads it and leaving
 * the page clears it.
 */
#include "src/hangar/modules.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/gui_pager.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(Modules, KR_FIELD(animation), KR_FIELD(outlineAlpha));

namespace {

constexpr const char* kArmoryPage = "Armory";
constexpr EventId kVehicleShownOn[] = {EventId::HangarVehicleGeometryLoaded, EventId::VehicleSelected};

ModuleType TypeOfWord(std::string_view word) {
    if (word == "armour" || word == "armor") return ModuleType::Armor;
    if (word == "engine") return ModuleType::Engine;
    if (word == "gun") return ModuleType::Cannon;
    if (word == "recharge") return ModuleType::Reloader;
    if (word == "shield") return ModuleType::Tracks;
    return ModuleType::None;
}

// Splits at each underscore and keeps empty pieces: "a__b" gives "a", "" and "b", and an empty
// name gives one empty piece. The views point into `name`, whose characters must outlive them.
std::vector<std::string_view> Pieces(std::string_view name) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('_', start);
        pieces.push_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

render::Renderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<render::Renderer>() : nullptr;
}

}  // namespace

// ---- one part ----

std::optional<Module> Module::Parse(engine::Transform* part) {
    if (part == nullptr) return std::nullopt;
    const std::vector<std::string_view> pieces = Pieces(part->gameObject()->name());
    // The name "tank_gun_x_C1" has four pieces and becomes a Cannon part of stage 3.
    if (pieces.size() < 4 || pieces[3].empty()) return std::nullopt;
    Module module;
    module.type = TypeOfWord(pieces[1]);
    // In ASCII 'A' is 65, so A or a gives 1 and C gives 3. The cast is needed because `toupper` is
    // undefined for negative `char` values.
    module.id = std::toupper(static_cast<unsigned char>(pieces[3][0])) - 64;
    module.gameObject = part->gameObject();
    return module;
}

// Spreads the stages evenly over the type's levels, rounded down: with a top level of 12, stage 3
// starts at floor(12 / 5 * 3) = 7 and stage 5 at 12. An unknown vehicle or a type without a top
// level gives 0, a threshold that any level from 0 up reaches.
std::int32_t Module::Level() const {
    const auto info = GameCatalogues::Find(GameCatalogues::vehicleInfos, ProfileInfo::InstalledVehicle());
    if (!info) return 0;
    const auto found = info->moduleUpgradesMaxLevel.find(type);
    const float maxLevel = found == info->moduleUpgradesMaxLevel.end() ? 0.0f : static_cast<float>(found->second);
    return static_cast<std::int32_t>(std::floor(maxLevel / static_cast<float>(VISUAL_MODULES_AMOUNT) * static_cast<float>(id)));
}

bool Module::CheckOwnship(std::int32_t vehicleId) const {
    if (!ProfileInfo::vehicleUpgrades) return false;
    const auto found = ProfileInfo::vehicleUpgrades->find(vehicleId);
    return found != ProfileInfo::vehicleUpgrades->end() && found->second->GetModuleLevel(type) >= Level();
}

void Module::SetActive(bool active) {
    if (gameObject) gameObject->SetActive(active);
}

// Swaps the renderer between two cached materials. Before the first outline no default is cached,
// so clearing the outline changes nothing.
void Module::SetOutline(bool outlined) {
    render::Renderer* renderer = RendererOf(gameObject);
    if (renderer == nullptr) return;
    if (!outlined) {
        if (cachedDefaultMaterial) renderer->SetSharedMaterial(cachedDefaultMaterial);
        return;
    }
    // The default must be taken before the first swap, as the renderer would otherwise hand back
    // the outline material. Each part builds its own outline material, so changing its alpha
    // leaves the other parts alone.
    if (!cachedOutlineMaterial) {
        cachedDefaultMaterial = renderer->sharedMaterial();
        const std::shared_ptr<render::Shader> shader = render::Shader::Find(OUTLINE_SHADER);
        cachedOutlineMaterial = std::make_shared<render::Material>(*shader);
        if (cachedDefaultMaterial) {
            cachedOutlineMaterial->SetTexture(render::Material::kMainTexture,
                                              cachedDefaultMaterial->GetTexture(render::Material::kMainTexture));
        }
        cachedOutlineMaterial->SetColor("_OutlineColor", OUTLINE_COLOR);
        cachedOutlineMaterial->SetFloat("_Outline", OUTLINE_WIDTH);
    }
    renderer->SetSharedMaterial(cachedOutlineMaterial);
}

void Module::SetOutlineAlpha(float alpha) {
    if (!cachedOutlineMaterial) return;
    engine::Color color = OUTLINE_COLOR;
    color.a = alpha;
    cachedOutlineMaterial->SetColor("_OutlineColor", color);
}

// ---- the model's parts ----

void Modules::Awake() {
    modules.clear();
    for (engine::Transform* part : TransformExtensions::GetAllChildrenRecursively(*transform())) {
        if (part == transform()) continue;
        // Children whose names do not follow the pattern are left out, so they are not switched on
        // their own.
        if (std::optional<Module> module = Module::Parse(part); module && module->type != ModuleType::None) {
            modules.push_back(std::move(*module));
        }
    }
    vehicleController = gameObject()->GetComponentInParent<VehicleController>();
    for (const EventId id : kVehicleShownOn) Dispatcher::Subscribe(id, {this, &Modules::OnVehicleShown}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &Modules::OnTankJoinedBattle}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ModuleReceived, {this, &Modules::OnModuleReceived}, Dispatcher::NORMAL_PRIORITY);
    GUIPager::OnPageChange.Add({this, &Modules::OnPageChange});
}

void Modules::OnDestroy() {
    for (const EventId id : kVehicleShownOn) Dispatcher::Unsubscribe(id, {this, &Modules::OnVehicleShown});
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &Modules::OnTankJoinedBattle});
    Dispatcher::Unsubscribe(EventId::ModuleReceived, {this, &Modules::OnModuleReceived});
    GUIPager::OnPageChange.Remove({this, &Modules::OnPageChange});
}

void Modules::ShowModules(std::int32_t vehicleId) {
    for (Module& module : modules) module.SetActive(module.CheckOwnship(vehicleId));
}

void Modules::OnVehicleShown(EventId, EventInfo* info) {
    if (const auto* shown = dynamic_cast<const EventInfo_I*>(info)) ShowModules(shown->int1);
}

void Modules::OnTankJoinedBattle(EventId, EventInfo* info) {
    const auto* joined = dynamic_cast<const EventInfo_I*>(info);
    VehicleController* vehicle = vehicleController.Get();
    // An event for another owner, or on a vehicle that is not the main one, leaves the parts as
    // they are.
    if (joined == nullptr || vehicle == nullptr || joined->int1 != vehicle->OwnerId() || !vehicle->IsMain()) return;
    ShowModules(vehicle->VehicleId());
}

// Expects the vehicle id and the module type, in that order, and acts only for the installed
// vehicle. The level comes from the profile, not the event, so the profile must be updated before
// this event is sent.
void Modules::OnModuleReceived(EventId, EventInfo* info) {
    const auto* received = dynamic_cast<const EventInfo_U*>(info);
    if (received == nullptr || received->objects.size() < 2) return;
    const std::int32_t vehicleId = received->objects[0].AsInt();
    const auto type = static_cast<ModuleType>(received->objects[1].AsInt());
    if (vehicleId != ProfileInfo::InstalledVehicle() || !ProfileInfo::vehicleUpgrades) return;
    const auto owned = ProfileInfo::vehicleUpgrades->find(vehicleId);
    const std::int32_t level = owned != ProfileInfo::vehicleUpgrades->end() ? owned->second->GetModuleLevel(type) : 0;
    bool outlineNext = true;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        Module& module = modules[i];
        // Only an exact match is outlined: with a top level of 12, reaching level 7 outlines stage
        // 3, while level 8 matches no threshold and just refreshes the parts.
        if (module.type == type && module.Level() == level && outlineNext) {
            module.SetActive(true);
            module.SetOutline(true);
            activeModule = static_cast<int>(i);
            outlineNext = false;
        } else {
            module.SetActive(module.CheckOwnship(vehicleId));
            module.SetOutline(false);
            outlineNext = true;
        }
    }
}

void Modules::OnPageChange(const std::string*, const std::string& current) {
    const std::int32_t installed = ProfileInfo::InstalledVehicle();
    if (!GameCatalogues::Find(GameCatalogues::vehicleInfos, installed)) return;
    engine::Animation* pulse = animation.Get();
    // Stopping the clip and clearing the index both silence `Update`; the parts then go back to
    // the installed vehicle's stages, whichever vehicle was shown last.
    if (current != kArmoryPage) {
        if (pulse != nullptr) pulse->Stop();
        activeModule = -1;
        ShowModules(installed);
    } else if (pulse != nullptr) {
        pulse->Play();
    }
}

bool Modules::IsPulsing() const {
    const engine::Animation* pulse = animation.Get();
    return pulse != nullptr && pulse->isPlaying();
}

void Modules::Update() {
    // `IsPulsing` also proves that `animation` is set, which the loop below relies on.
    if (activeModule < 0 || activeModule >= static_cast<int>(modules.size()) || !IsPulsing()) return;
    // Headless clips carry no curves: the alpha rises and falls once per pass of the clip.
    for (const auto& state : animation->states()) {
        if (!state->enabled()) continue;
        // A time of 2.25 gives phase 0.25 and alpha 0.5; phase 0.5 gives the peak of 1, and both
        // ends of the pass give 0.
        const float phase = state->normalizedTime() - std::floor(state->normalizedTime());
        outlineAlpha = 1.0f - std::fabs(2.0f * phase - 1.0f);
        break;
    }
    modules[activeModule].SetOutlineAlpha(outlineAlpha);
}
