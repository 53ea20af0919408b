/*
 * Loads a texture synchronously from a path made of title folder, resolution and name, and builds
 * the sprite from it. The other ways of setting a picture, activation included, go through the
 * one-argument SetTexture, which first lets FollowLanguage replace the name. The name finally used
 * is kept in texName, so a later activation asks for it again.
 */
#include "src/gui/widgets/sprite_from_res.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/enum_names.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"

KR_DERIVED_COMPONENT(SpriteFromRes, TextureSpriteBase, KR_FIELD(texName), KR_FIELD(sprName),
                     KR_FIELD(isCrossProjectTexture));

namespace {

// The titles with a tutor picture: Lokmara, Ugrastan, Vyndral, Polvane and Yorvath.
constexpr Game kTutorTitles = Game::Lokmara | Game::Ugrastan | Game::Vyndral | Game::Polvane | Game::Yorvath;
// Pins the combined value, so a renumbering of `Game` that alters it fails the build.
static_assert(static_cast<std::int32_t>(kTutorTitles) == 1048606);

// The profile's language in the texts' numbering, where Russian is 1.
bool IsRussian() { return ProfileInfo::languageIndex == 1; }

// The Zundrak and Vyndral pictures of the man and the lady follow the language, named whole; their
// offer pictures are the ones their label names, unless it says "info".
void FollowLanguage(std::string& name, const ui::TextMesh* label) {
    if (!GameData::IsGame(Game::Zundrak | Game::Vyndral)) return;
    // With no label, or with "info", the name goes on to the swaps below, matches none of them and
    // stays as it is.
    if ((name == "VehicleOfferBG" || name == "VehicleKitDetails") && label != nullptr && label->text() != "info") {
        name = label->text();
        return;
    }
    const bool russian = IsRussian();
    // In each pair the second name is for Russian. With Russian "Man" becomes "Lady", otherwise
    // "Lady" becomes "Man"; a name that already fits is left alone.
    const std::pair<const char*, const char*> swaps[] = {{"Man", "Lady"}, {"tutorCharacterMan", "tutorCharacter"}};
    for (const auto& [man, russianName] : swaps) {
        const char* from = russian ? man : russianName;
        if (name == from) {
            name = russian ? russianName : man;
            return;
        }
    }
}

}  // namespace

void SpriteFromRes::SetTexture(std::string name) {
    if (name.empty()) return;
    FollowLanguage(name, sprName.Get());
    if (!isInited) Init(whiteSquare);
    // Stored before the load, so the field holds the new name even when the texture is not found.
    texName = name;
    const std::string folder = isCrossProjectTexture ? std::string("Common") : std::string(EnumNames::Name(GameData::CurInterface()));
    // A common picture "bg" that has only one resolution is looked up as "Common/Textures/bg".
    const std::string path = useQualityDependentTextures ? fmt::format("{0}/Textures/{1}/{2}", folder, PlatformName(), name)
                                                         : fmt::format("{0}/Textures/{1}", folder, name);
    std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(path);
    if (!texture) {
        engine::Debug::LogError(fmt::format("SpriteFromRes. Cant find texture {0}", "Assets/Resources/" + path));
        return;
    }
    m_texture = std::move(texture);
    // On an inactive object only the texture is stored; OnEnable loads and builds later.
    if (gameObject()->activeInHierarchy()) BuildSprite();
}

void SpriteFromRes::SetTexture(std::string name, float x, float y) {
    // An empty name makes the inner call return before its own Init, yet the dimensions are still
    // applied, so Init has to happen here.
    if (!isInited) Init(whiteSquare);
    SetTexture(std::move(name));
    SetTextureDimensions(x, y);
}

void SpriteFromRes::SetTextureDimensions(float x, float y) {
    if (auto* sliced = dynamic_cast<ui::SlicedSprite*>(Sprite())) sliced->SetDimensions(engine::Vector2(x, y));
}

void SpriteFromRes::SetupCharacterTexture(bool isBattle) {
    if (!GameData::IsGame(kTutorTitles)) return;
    // The same language rule as in FollowLanguage, applied here because the swaps compare whole
    // names and would not match one ending in "_battle".
    std::string name = IsRussian() ? "tutorCharacter" : "tutorCharacterMan";
    if (isBattle) name += "_battle";
    SetTexture(std::move(name));
}

void SpriteFromRes::OnEnable() {
    SetTexture(texName);
    SetSprFromTexActive(true);
}

void SpriteFromRes::OnDisable() {
    // The picture must leave both the field and the sprite before the unload, or it would still be
    // in use and stay in memory.
    m_texture = whiteSquare;
    BuildSprite();
    SetSprFromTexActive(false);
    engine::Resources::UnloadUnusedAssets();
}
