/*
 * The default load ignores both names and yields null.
 */
#include "src/gui/widgets/texture_bundles.h"

engine::Task<std::shared_ptr<engine::Texture2D>> TextureBundles::LoadGameTexture(std::string, std::string) {
    co_return nullptr;
}
