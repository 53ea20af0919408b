// How many walks over every root object of the scene (FindObjectOfType, FindObjectsOfType,
// FindWithTag and the like) the process has made, so a benchmark can hold a steady frame to none.
// Main thread only.
#pragma once

#include <cstdint>

namespace engine {

uint64_t SceneSearches();

}  // namespace engine
