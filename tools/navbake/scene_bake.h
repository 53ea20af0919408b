// Bakes the navigation mesh of a scene file the way its surface would at start, and gives the bytes a
// stored mesh holds. Only the scene's geometry counts: components this program does not know are left
// out as the scene loads. Needs a running engine; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace navbake {

// The encoded mesh of the scene's navigation surface; nothing, with `error` saying why, when the
// scene has no surface or its mesh does not bake.
std::optional<std::vector<std::uint8_t>> BakeScene(const std::string& sceneText, std::string& error);

}  // namespace navbake
