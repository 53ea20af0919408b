// Test helpers for the vehicle models: the running scene named as the hangar (or a battle map),
// title bundles written and packed into the data folder and opened, camouflage entities, a mask
// texture source that can hold a texture back, and a model with paintable materials. Test thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/render/material.h"
#include "src/data/pattern_textures.h"

class BodykitController;
namespace engine {
class GameObject;
}

namespace kr_test {

// A new child of `parent`, active or not.
engine::GameObject* AddChild(engine::GameObject* parent, const std::string& name, bool active = true);

// The profile owns vehicle `vehicleId` wearing camouflage `camoId` (rented for a day), installed.
void OwnVehicleWearing(std::int32_t vehicleId, std::int32_t camoId);

// Opens an empty scene of that name, which becomes the active one.
void OpenEmptyScene(const std::string& name);

// Writes `files` (relative path under the title's bundle folders -> text), packs every bundle of
// the data folder's content tree and opens them through a new bundle manager.
void OpenTestBundles(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& files);

// A camouflage of the catalogue: mask "mask_<id>", colour `tint` on "_Color1" to "_Color3" and
// scale (id, id) for `scaledVehicle`.
void AddPattern(std::int32_t id, engine::Color tint, std::int32_t scaledVehicle = 0);

// Mask textures named as asked; a held name waits until released.
class HeldPatternTextures : public PatternTextures {
public:
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                     std::string textureName) override;
    std::set<std::string> held;
    std::vector<std::string> requests;
};

// A model "Model" with a bodykit and the body's "Hull" material of the pattern shader (with "_MaskTex"),
// a "Glass" renderer tagged "IgnoreMaterial" sharing it and a "Wheels" material of another shader.
struct PaintedModel {
    engine::GameObject* root = nullptr;
    BodykitController* bodykit = nullptr;
    render::MaterialPtr hull;
    render::MaterialPtr wheels;
    // The body renderer's own copy of the hull material; made on first ask.
    render::MaterialPtr HullInstance() const;
    render::MaterialPtr GlassMaterial() const;
};
PaintedModel MakePaintedModel(engine::GameObject* root = nullptr);

}  // namespace kr_test
