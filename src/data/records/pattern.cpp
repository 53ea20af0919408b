/*
 * Copies a camouflage's colours, scales and texture name out of its catalogue entity once, then
 * loads the mask on demand. A scene unload drops the mask, and the next request loads it again.
 */
#include "src/data/records/pattern.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/core/upward_link.h"
#include "src/data/game_catalogues.h"
#include "src/data/pattern_textures.h"
#include "src/data/records/pattern_entity.h"

namespace {

// The asset's name: the path's last segment up to its first ".".
std::string TextureName(const std::string& assetPath) {
    // "a/b/mask.01.png" gives "mask"; a path without a slash is used whole up to its first dot.
    const size_t slash = assetPath.rfind('/');
    std::string name = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

Pattern::Pattern(std::int32_t id) : Id(id) {
    // Subscribed before the early return, so the destructor's removal has a match even for an id
    // without an entity.
    engine::SceneManager::sceneUnloaded += {this, &Pattern::OnSceneUnloaded};
    const auto found = GameCatalogues::patternEntities.find(id);
    if (found == GameCatalogues::patternEntities.end() || !found->second) return;
    const PatternEntity& entity = *found->second;
    if (entity.texturePath.assetPath.empty()) engine::Debug::LogError(fmt::format("Texture mask of pattern {0} not found!", id));
    m_textureName = TextureName(entity.texturePath.assetPath);
    m_scale = entity.scale;
    // For a repeated key `emplace` keeps the first colour, while the assignment below lets the
    // last scale win.
    for (const PropertyKeyColorPair& pair : entity.colors) PropertyKeysToColors.emplace(pair.propertyKey, pair.color);
    for (const VehicleMaskScalePair& pair : entity.scales) TanksToMaskScales[pair.vehicleId] = pair.scale;
}

Pattern::~Pattern() { engine::SceneManager::sceneUnloaded -= {this, &Pattern::OnSceneUnloaded}; }

engine::Task<std::shared_ptr<engine::Texture2D>> Pattern::GetTextureMask() {
    if (textureMask != nullptr) co_return textureMask;
    // An empty path names nothing to load; the paint then goes on without a mask.
    if (m_textureName.empty()) co_return nullptr;
    std::shared_ptr<engine::Texture2D> loaded = co_await UpwardLink<PatternTextures>::Get().LoadGameTexture(kBundle, m_textureName);
    // A null result leaves the field null, so the next call tries again.
    textureMask = loaded;
    co_return loaded;
}

engine::Vector2 Pattern::GetScale(std::int32_t vehicleId) const {
    const auto found = TanksToMaskScales.find(vehicleId);
    return found != TanksToMaskScales.end() ? found->second : m_scale;
}

// Drops this object's reference; a texture still held elsewhere lives on.
void Pattern::OnSceneUnloaded(engine::Scene) { UnloadTexture(); }
