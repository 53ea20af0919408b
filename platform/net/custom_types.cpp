/*
 * Keeps the registry as a flat list searched from the front, with codes and types each unique in
 * it. There is no lock, so registration has to be over before other threads look entries up.
 */
#include "platform/net/custom_types.h"

#include <algorithm>

namespace net {

namespace {

// Registered once at start-up and read afterwards; `Clear` empties it.
std::vector<CustomTypes::Entry> g_entries;

std::vector<CustomTypes::Entry>& Registry() { return g_entries; }

}  // namespace

void CustomTypes::Add(Entry entry) {
    auto& entries = Registry();
    // One registration can displace two: with (1, A) and (2, B) present, adding (1, B) removes
    // both. Entry pointers handed out earlier become invalid here.
    std::erase_if(entries, [&](const Entry& e) { return e.code == entry.code || e.type == entry.type; });
    entries.push_back(std::move(entry));
}

const CustomTypes::Entry* CustomTypes::FindCode(uint8_t code) {
    for (const Entry& e : Registry())
        if (e.code == code) return &e;
    return nullptr;
}

const CustomTypes::Entry* CustomTypes::FindType(std::type_index type) {
    for (const Entry& e : Registry())
        if (e.type == type) return &e;
    return nullptr;
}

ByteArray CustomTypes::BytesOf(const CustomValue& value) {
    if (!value.object) return value.bytes;
    const Entry* entry = FindCode(value.code);
    // The writer casts from an untyped pointer, so the types must match before it runs.
    if (entry == nullptr || entry->type != value.type) return value.bytes;
    return entry->serialize(value.object.get());
}

void CustomTypes::Clear() { Registry().clear(); }

}  // namespace net
