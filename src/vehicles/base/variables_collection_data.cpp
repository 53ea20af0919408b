/*
 * Answers typed lookups in a tuning collection and, where it lacks the key, in its fallbacks. The
 * key's enumeration type picks the overload, and with it the array that is searched. `Item` and
 * `Has` share one walk along the chain, so they agree on what is present; only `Item` logs when
 * the walk finds nothing. `GetArray` stands apart: it reads this collection's own flags and never
 * looks at a fallback.
 */
#include "src/vehicles/base/variables_collection_data.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

KR_RECORD(VariablesCollectionFloatItem, KR_FIELD(floatType), KR_FIELD(floatValue));
KR_RECORD(VariablesCollectionBoolItem, KR_FIELD(boolType), KR_FIELD(boolValue));
KR_RECORD(VariablesCollectionVector3Item, KR_FIELD(vector3Type), KR_FIELD(vector3Value));
KR_RECORD(VariablesCollectionRangeItem, KR_FIELD(rangeType), KR_FIELD(rangeValue));
KR_DATA_ASSET(VariablesCollectionData, KR_FIELD(variablesCollectionData), KR_FIELD(floatsArray), KR_FIELD(boolsArray),
              KR_FIELD(vector3sArray), KR_FIELD(rangesArray));

namespace {

// The chains are authored one or two links long; a longer one is cut here, which also ends a cycle.
constexpr std::size_t kMaxChain = 16;

// A linear search in stored order, so of two items with the same key the first wins. The pointer
// leads into the collection's vector and stays good only while that vector is unchanged.
const VariablesCollectionFloatItem* FindOwn(const VariablesCollectionData& c, VariablesCollectionFloatEnum key) {
    const auto it = std::ranges::find(c.floatsArray, key, &VariablesCollectionFloatItem::floatType);
    return it == c.floatsArray.end() ? nullptr : &*it;
}
const VariablesCollectionBoolItem* FindOwn(const VariablesCollectionData& c, VariablesCollectionBoolEnum key) {
    const auto it = std::ranges::find(c.boolsArray, key, &VariablesCollectionBoolItem::boolType);
    return it == c.boolsArray.end() ? nullptr : &*it;
}
const VariablesCollectionVector3Item* FindOwn(const VariablesCollectionData& c, VariablesCollectionVector3Enum key) {
    const auto it = std::ranges::find(c.vector3sArray, key, &VariablesCollectionVector3Item::vector3Type);
    return it == c.vector3sArray.end() ? nullptr : &*it;
}
const VariablesCollectionRangeItem* FindOwn(const VariablesCollectionData& c, VariablesCollectionRangeEnum key) {
    const auto it = std::ranges::find(c.rangesArray, key, &VariablesCollectionRangeItem::rangeType);
    return it == c.rangesArray.end() ? nullptr : &*it;
}

// The first item with `key` along the chain from `collection`, stopping at a collection seen before.
template <class Key>
auto FindInChain(const VariablesCollectionData* collection, Key key) -> decltype(FindOwn(*collection, key)) {
    // Holds the collections already searched; only the first `depth` entries are filled, and the
    // test below compares no others.
    std::array<const VariablesCollectionData*, kMaxChain> seen{};
    for (std::size_t depth = 0; collection != nullptr && depth < kMaxChain; ++depth) {
        // With A falling back to B and B to A, the third step meets A again at index 0 and stops,
        // both having been searched once.
        if (std::ranges::find(seen.begin(), seen.begin() + depth, collection) != seen.begin() + depth) break;
        seen[depth] = collection;
        // The nearer collection is asked first, so its item hides one with the same key further
        // along. Presence decides, not the value: a stored 0 or false also ends the search.
        if (const auto* item = FindOwn(*collection, key)) return item;
        collection = collection->variablesCollectionData.get();
    }
    // Reached for a null start, an exhausted chain, a cycle or a chain cut at the limit; callers
    // cannot tell these apart.
    return nullptr;
}

// Runs on every failed lookup, with no memory of earlier ones, so a caller that polls an optional
// key should test `Has` first.
template <class Key>
void LogMissing(std::string_view itemName, Key key) {
    engine::Debug::LogError(fmt::format("<color=purple>[{0}] Error! {1} \"{2}\" is null!</color>",
                                        "VariablesCollectionData", itemName, EnumNames::Name(key)));
}

}  // namespace

// If this collection lacks the key and its fallback stores 0.5, the result is 0.5 and
// `defaultValue` goes unused.
float VariablesCollectionData::Item(VariablesCollectionFloatEnum key, float defaultValue) const {
    if (const auto* item = FindInChain(this, key)) return item->floatValue;
    LogMissing("VariablesCollectionFloatItem", key);
    return defaultValue;
}

bool VariablesCollectionData::Item(VariablesCollectionBoolEnum key, bool defaultValue) const {
    if (const auto* item = FindInChain(this, key)) return item->boolValue;
    LogMissing("VariablesCollectionBoolItem", key);
    return defaultValue;
}

engine::Vector3 VariablesCollectionData::Item(VariablesCollectionVector3Enum key, engine::Vector3 defaultValue) const {
    if (const auto* item = FindInChain(this, key)) return item->vector3Value;
    LogMissing("VariablesCollectionVector3Item", key);
    return defaultValue;
}

// The result points into the asset that holds the item, perhaps a fallback, so it must not outlive
// that asset or a change to its `rangesArray`.
const Kroval::Range::Range* VariablesCollectionData::Item(VariablesCollectionRangeEnum key,
                                                          const Kroval::Range::Range* defaultValue) const {
    if (const auto* item = FindInChain(this, key)) return &item->rangeValue;
    LogMissing("VariablesCollectionRangeItem", key);
    return defaultValue;
}

// Static so that a vehicle without a collection can ask as well: a null start gives false.
bool VariablesCollectionData::Has(const VariablesCollectionData* collection, VariablesCollectionFloatEnum key) {
    return FindInChain(collection, key) != nullptr;
}
bool VariablesCollectionData::Has(const VariablesCollectionData* collection, VariablesCollectionBoolEnum key) {
    return FindInChain(collection, key) != nullptr;
}
bool VariablesCollectionData::Has(const VariablesCollectionData* collection, VariablesCollectionVector3Enum key) {
    return FindInChain(collection, key) != nullptr;
}
bool VariablesCollectionData::Has(const VariablesCollectionData* collection, VariablesCollectionRangeEnum key) {
    return FindInChain(collection, key) != nullptr;
}

// Absent keys leave no gap, so results cannot be matched to `keys` by index. Flags stored as Log =
// true, ContinuousFire = false, asked for with {ContinuousFire, Log}, give {true, false}; a flag
// stored twice appears twice.
std::vector<bool> VariablesCollectionData::GetArray(std::span<const VariablesCollectionBoolEnum> keys) const {
    std::vector<bool> values;
    for (const VariablesCollectionBoolItem& item : boolsArray) {
        if (std::ranges::find(keys, item.boolType) != keys.end()) values.push_back(item.boolValue);
    }
    return values;
}
