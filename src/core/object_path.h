// `ObjectPath`: the path of an asset kept as text in a record (the camouflage asset's texture path).
// A plain value; any thread.
#pragma once

#include <string>

struct ObjectPath {
    std::string assetPath;
};
