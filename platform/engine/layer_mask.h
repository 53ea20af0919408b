// The project's table of object layer names: the engine's built-in layers and the ones the game
// puts its vehicles, bonuses, terrain and shots on. Code looks layers up by name, never by number.
// A fixed table; any thread may read it.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer of that name, -1 when no layer has it.
    static int NameToLayer(std::string_view layerName);
    // The name of layer 0..31; empty for a layer without a name or a number outside 0..31.
    static std::string_view LayerToName(int layer);
    // The bits of the named layers; names that name no layer add nothing.
    static int GetMask(std::span<const std::string_view> layerNames);
    static int GetMask(std::initializer_list<std::string_view> layerNames) {
        return GetMask(std::span<const std::string_view>(layerNames.begin(), layerNames.size()));
    }
};

}  // namespace engine
