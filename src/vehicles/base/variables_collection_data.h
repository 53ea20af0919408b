// `VariablesCollectionData`: a vehicle model's tuning collection, a data asset of sparse values
// (floats, flags, vectors, ranges) under fixed keys, with an optional fallback collection that
// supplies what it lacks. A lookup walks the whole fallback chain, as `Has` does, so a caller that
// tested `Has` always gets the value; a chain that comes back to a collection it has seen ends
// there. A missing value logs one error line and gives the caller's default. Shared by the
// vehicles that use it (loaded by `Resources`); main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/data_asset.h"
#include "src/vehicles/base/variables_collection_items.h"

class VariablesCollectionData : public engine::DataAsset {
public:
    float Item(VariablesCollectionFloatEnum key, float defaultValue) const;
    bool Item(VariablesCollectionBoolEnum key, bool defaultValue) const;
    engine::Vector3 Item(VariablesCollectionVector3Enum key, engine::Vector3 defaultValue = {}) const;
    // The stored range itself (not a copy), or `defaultValue` (which may be null).
    const Kroval::Range::Range* Item(VariablesCollectionRangeEnum key, const Kroval::Range::Range* defaultValue) const;

    // Whether the key is in `collection` (may be null) or anywhere along its fallbacks.
    static bool Has(const VariablesCollectionData* collection, VariablesCollectionFloatEnum key);
    static bool Has(const VariablesCollectionData* collection, VariablesCollectionBoolEnum key);
    static bool Has(const VariablesCollectionData* collection, VariablesCollectionVector3Enum key);
    static bool Has(const VariablesCollectionData* collection, VariablesCollectionRangeEnum key);

    // The values of this collection's own flags whose key is in `keys`, in the flags' order.
    std::vector<bool> GetArray(std::span<const VariablesCollectionBoolEnum> keys) const;

    std::shared_ptr<VariablesCollectionData> variablesCollectionData;
    std::vector<VariablesCollectionFloatItem> floatsArray;
    std::vector<VariablesCollectionBoolItem> boolsArray;
    std::vector<VariablesCollectionVector3Item> vector3sArray;
    std::vector<VariablesCollectionRangeItem> rangesArray;
};
