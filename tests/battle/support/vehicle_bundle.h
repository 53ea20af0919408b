// Test helper: packs a title bundle "vehicles" with the vehicle template "Tank_T" (a test vehicle),
// "Rock" (no vehicle) and test vehicles of `moreVehicles`' names into the data folder and opens it through an `AssetBundleManager`, so a
// battle controller started afterwards loads them. One per test (or battle peer), on its main thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

// The vehicle kind of the bundle's template.
class BundleVehicle : public TestVehicle {};

inline constexpr const char* kBundleVehicleTemplate = "Tank_T";

// Packs and opens the bundle; what failed in packing, empty when it worked.
std::string OpenVehicleBundle(const std::filesystem::path& dataDir, const std::vector<std::string>& moreVehicles = {});

}  // namespace kr_test
