/*
 * Supplies the default load, a coroutine whose result is always null.
 */
#include "src/data/pattern_textures.h"

engine::Task<std::shared_ptr<engine::Texture2D>> PatternTextures::LoadGameTexture(std::string, std::string) {
    co_return nullptr;
}
