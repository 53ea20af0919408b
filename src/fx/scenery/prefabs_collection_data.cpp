/*
 * Finds effect templates by scanning the array in order, so the order of items decides between
 * duplicates.
 */
#include "src/fx/scenery/prefabs_collection_data.h"

#include <algorithm>

#include "platform/engine/component_registry.h"

KR_RECORD(PrefabsCollectionItem, KR_FIELD(prefabType), KR_FIELD(prefabValue));
KR_DATA_ASSET(PrefabsCollectionData, KR_FIELD(prefabsArray));

std::shared_ptr<engine::ObjectTemplate> PrefabsCollectionData::operator[](PrefabsCollectionEnum type) const {
    for (const PrefabsCollectionItem& item : prefabsArray) {
        if (item.prefabType == type) return item.prefabValue;
    }
    return nullptr;
}

// Tests for an item of the kind, not for its template: an item with a null template gives true
// here while `operator[]` returns null.
bool PrefabsCollectionData::Has(const PrefabsCollectionData* data, PrefabsCollectionEnum type) {
    if (data == nullptr) return false;
    return std::any_of(data->prefabsArray.begin(), data->prefabsArray.end(),
                       [type](const PrefabsCollectionItem& item) { return item.prefabType == type; });
}
