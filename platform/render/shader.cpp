/*
 * Hands out shaders from a map that keeps each one alive, so all holders of a name share one
 * level-of-detail cap.
 */
#include "platform/render/shader.h"

#include <map>

#include "platform/engine/debug.h"

namespace render {
namespace {

// The transparent comparison lets Find look up a string_view without building a string.
std::map<std::string, ShaderPtr, std::less<>> g_shaders;

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
    if (name.empty()) {
        engine::Debug::LogError("Shader.Find was asked for a shader without a name");
        return nullptr;
    }
    const auto found = g_shaders.find(name);
    if (found != g_shaders.end()) return found->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    g_shaders.emplace(std::string(name), shader);
    return shader;
}

}  // namespace render
