/*
 * Loads a texture from a bundle asynchronously and puts it into the sprite. Activation runs
 * LoadAndShow, which awaits SetTexture when nothing is loaded; SetTexture stores the result and
 * ShowTexture builds the sprite from it.
 */
#include "src/gui/widgets/sprite_from_asset_bundle.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/texture_bundles.h"

KR_DERIVED_COMPONENT(SpriteFromAssetBundle, TextureSpriteBase, KR_FIELD(assetBundleName), KR_FIELD(texName),
                     KR_FIELD(unloadOnDisable));

engine::Task<> SpriteFromAssetBundle::SetTexture(std::string name) {
    if (name.empty() || assetBundleName.empty()) co_return;
    if (!isInited) Init(whiteSquare);
    texName = name;
    const std::string bundle = useQualityDependentTextures ? assetBundleName + "/" + PlatformName() : assetBundleName;
    // Two overlapping calls get, say, 1 and 2; the result of 1 is dropped even if it arrives last.
    const std::uint32_t request = ++m_request;
    const engine::Ref<SpriteFromAssetBundle> self(this);
    std::shared_ptr<engine::Texture2D> texture =
        co_await UpwardLink<TextureBundles>::Get().LoadGameTexture(bundle, std::move(name));
    // A newer request or the component's end makes this load moot.
    if (!self || request != m_request || !texture) co_return;
    m_texture = std::move(texture);
    isTextureLoaded = true;
    ShowTexture();
}

engine::Task<> SpriteFromAssetBundle::LoadAndShow() {
    const engine::Ref<SpriteFromAssetBundle> self(this);
    if (!isTextureLoaded) co_await SetTexture(texName);
    if (self && isTextureLoaded) ShowTexture();
}

void SpriteFromAssetBundle::ShowTexture() {
    // A picture that arrives while the object is inactive stays stored, and the next activation
    // shows it.
    if (!gameObject()->activeInHierarchy()) return;
    BuildSprite();
    SetSprFromTexActive(true);
}

void SpriteFromAssetBundle::OnEnable() { LoadAndShow(); }

void SpriteFromAssetBundle::OnDisable() {
    if (!unloadOnDisable) return;
    SetSprFromTexActive(false);
    // The placeholder must replace the picture in the field and the sprite before the unload, or
    // the picture would still be in use. Clearing the flag makes the next activation load again.
    m_texture = whiteSquare;
    BuildSprite();
    isTextureLoaded = false;
    engine::Resources::UnloadUnusedAssets();
}
