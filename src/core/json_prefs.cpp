/*
 * Looks up "/"-separated keys in a parsed tree and converts what they lead to. `m_data` is the
 * whole tree, `m_prefix` the pieces of the current group and `m_root` the node they lead to, null
 * when they lead nowhere. `BeginGroup` and `EndGroup` change the prefix and let `Resolve` find the
 * root again. The typed getters run through `Typed`, `Value` and `Find`, which starts at `m_root`.
 * Even const lookups move `m_nextMember`, so two threads must not share a reader.
 */
#include "src/core/json_prefs.h"

#include <utility>

#include "platform/engine/debug.h"
#include "src/core/json_convert.h"
#include "platform/engine/json_text.h"

namespace {

// The getters return references to these, so they have to outlive the call and the reader.
const Json kEmptyList = Json::array();
const Json kEmptyDict = Json::object();

bool IsNull(const Json* node) { return !node || node->is_null(); }

// Tells three cases apart: a missing key gives the default, a null node the type's zero, and a
// value that does not convert the default again. With `ValueInt("a", 7)`, {} gives 7, {"a":null}
// gives 0, {"a":[]} gives 7 and {"a":true} gives 1.
template <class T, class Convert>
T Typed(const JsonPrefs& prefs, std::string_view key, T defaultValue, T zero, Convert convert) {
    const Json missing;  // a sentinel address: "not resolved"
    // A null pointer could not mark a missing key, since `Value` can return one for a key that
    // resolved: "/" has no pieces and yields `m_root` itself, which is null in an empty reader.
    const Json* node = prefs.Value(key, &missing);
    if (node == &missing) return defaultValue;
    if (IsNull(node)) return zero;
    return convert(*node).value_or(defaultValue);
}

}  // namespace

JsonPrefs::JsonPrefs(const Json* data) : m_data(data), m_root(data) {}

// Relies on `m_owned` being declared before the two pointers: members are initialised in
// declaration order, and `data` is already moved from by then.
JsonPrefs::JsonPrefs(std::shared_ptr<const Json> data)
    : m_owned(std::move(data)), m_data(m_owned.get()), m_root(m_data) {}

JsonPrefs::JsonPrefs(std::string_view json) {
    std::string error;
    auto tree = JsonText::Parse(json, &error);
    if (!tree) engine::Debug::LogError("JsonPrefs: Can't deserialize JSON data, error: " + error);
    // The text "null" parses well but also leaves an empty reader, with the warning alone; a text
    // that does not parse logs both messages.
    if (!tree || tree->is_null()) {
        engine::Debug::LogWarning("JsonPrefs: Deserialized data is null, " + std::string(json));
        return;
    }
    // The tree moves to the heap before its address is taken, so the raw pointers stay valid when
    // the reader is copied or moved.
    m_owned = std::make_shared<const Json>(std::move(*tree));
    m_data = m_root = m_owned.get();
}

std::string JsonPrefs::ToString() const { return m_data ? JsonText::Write(*m_data) : "null"; }

const Json* JsonPrefs::GetDataAsDictionary() const { return IsDict(m_data) ? m_data : nullptr; }

// Only the innermost piece: after `BeginGroup("a/b")` this is "b".
std::string JsonPrefs::Group() const { return m_prefix.empty() ? std::string() : m_prefix.back(); }

namespace {

// Calls `piece` with each non-empty piece of `key` between "/"s, in order, while it returns true;
// false when it stopped. An empty key is refused with a logged error.
template <class Piece>
bool ForEachPiece(std::string_view key, Piece&& piece) {
    if (key.empty()) {
        engine::Debug::LogError("JsonPrefs: Can't read empty or null key!");
        return false;
    }
    while (!key.empty()) {
        const std::size_t slash = key.find('/');
        const std::string_view part = key.substr(0, slash);
        // The last piece has no slash after it and must end the loop here; npos + 1 wraps to 0 and
        // would give the same key again. "a//b/" yields "a" and "b".
        key = slash == std::string_view::npos ? std::string_view{} : key.substr(slash + 1);
        if (!part.empty() && !piece(part)) return false;
    }
    return true;
}

// One step down from `node` by an object key or an array index; false where there is none.
bool Step(std::string_view piece, const Json*& node) {
    if (IsNull(node)) return false;
    if (node->is_object()) {
        const auto found = node->find(piece);
        if (found == node->end()) return false;
        node = &*found;
        return true;
    }
    if (node->is_array()) {
        // A piece under a list is an index from 0, so "items/2" is the third item. Text that is no
        // number, or an index outside the list, does not resolve.
        const auto item = NumberText::ParseInteger<std::int32_t>(piece);
        if (!item || *item < 0 || static_cast<std::size_t>(*item) >= node->size()) return false;
        node = &(*node)[static_cast<std::size_t>(*item)];
        return true;
    }
    return false;
}

}  // namespace

// The pieces are views into `key` and are valid only as long as its characters are.
bool JsonPrefs::TestKey(std::string_view key, std::vector<std::string_view>& path) {
    path.clear();
    return ForEachPiece(key, [&](std::string_view piece) {
        path.push_back(piece);
        return true;
    });
}

// An empty path succeeds and gives `start`, null or not. On failure `node` stays at the last node
// reached, so callers must go by the return value.
bool JsonPrefs::LValue(std::span<const std::string_view> path, std::size_t index, const Json* start,
                       const Json*& node) {
    node = start;
    for (; index < path.size(); ++index) {
        if (!Step(path[index], node)) return false;
    }
    return true;
}

// Walks the key as it splits it: a lookup runs per key read, and a list of its pieces would be
// built and freed each time. The first piece is looked for among the group's members from the one
// after the member found last: a record is mostly read in the order its keys were written, so
// most searches end at their first compare instead of walking the members before it.
bool JsonPrefs::Find(std::string_view key, const Json*& node) const {
    node = m_root;
    bool first = true;
    return ForEachPiece(key, [&](std::string_view piece) {
        // The remembered position belongs to the members of `m_root`, so only the first piece may
        // use it. Later pieces, and a root that is a list or null, take the plain step.
        if (!std::exchange(first, false) || !IsDict(node)) return Step(piece, node);
        const Json::object_t& object = node->get_ref<const Json::object_t&>();
        const auto* members = object.data();
        const std::size_t count = object.size();
        // After the last member was found the position equals `count`, and the search starts over
        // at 0.
        std::size_t at = m_nextMember < count ? m_nextMember : 0;
        // Looks at each member at most once, wrapping at the end. With members a, b, c and b found
        // last, the order is c, a, b. A miss leaves the remembered position alone.
        for (std::size_t looked = 0; looked < count; ++looked) {
            if (members[at].first == piece) {
                node = &members[at].second;
                m_nextMember = at + 1;
                return true;
            }
            at = at + 1 == count ? 0 : at + 1;
        }
        return false;
    });
}

void JsonPrefs::Resolve() {
    // The old position counted members of another node.
    m_nextMember = 0;
    const std::vector<std::string_view> path(m_prefix.begin(), m_prefix.end());
    const Json* node = nullptr;
    // Walks from the top of the tree, not from the old root, so leaving a group that did not exist
    // brings back the one around it.
    m_root = LValue(path, 0, m_data, node) ? node : nullptr;
}

void JsonPrefs::BeginGroup(std::string_view prefix) {
    std::vector<std::string_view> path;
    if (!TestKey(prefix, path)) return;
    // Copied to strings, as the views end with the caller's text. Each piece is a level of its
    // own: "a/b" adds two, and `EndGroup` takes off one at a time.
    for (const auto piece : path) m_prefix.emplace_back(piece);
    Resolve();
}

void JsonPrefs::EndGroup() {
    if (m_prefix.empty()) return;
    m_prefix.pop_back();
    Resolve();
}

// Names the children that are neither object nor list; null children count among them. Items of a
// list are named by index, which works as a key piece.
std::vector<std::string> JsonPrefs::ChildKeys() const {
    std::vector<std::string> keys;
    if (IsDict(m_root)) {
        for (const auto& [name, child] : m_root->items()) {
            if (!child.is_structured()) keys.push_back(name);
        }
    } else if (IsList(m_root)) {
        for (std::size_t i = 0; i < m_root->size(); ++i) {
            if (!(*m_root)[i].is_structured()) keys.push_back(std::to_string(i));
        }
    }
    return keys;
}

// The counterpart of `ChildKeys`: between them each child of the group is named once.
std::vector<std::string> JsonPrefs::ChildGroups() const {
    std::vector<std::string> groups;
    if (IsDict(m_root)) {
        for (const auto& [name, child] : m_root->items()) {
            if (child.is_structured()) groups.push_back(name);
        }
    } else if (IsList(m_root)) {
        for (std::size_t i = 0; i < m_root->size(); ++i) {
            if ((*m_root)[i].is_structured()) groups.push_back(std::to_string(i));
        }
    }
    return groups;
}

// True for a key that holds null as well; only the path has to resolve.
bool JsonPrefs::Contains(std::string_view key) const {
    const Json* node = nullptr;
    return Find(key, node);
}

const Json* JsonPrefs::Value(std::string_view key, const Json* defaultValue) const {
    const Json* node = nullptr;
    return Find(key, node) ? node : defaultValue;
}

bool JsonPrefs::ValueBool(std::string_view key, bool defaultValue) const {
    return Typed(*this, key, defaultValue, false, [](const Json& v) { return JsonConvert::ToBool(v); });
}

std::string JsonPrefs::ValueString(std::string_view key, std::string_view defaultValue) const {
    return Typed(*this, key, std::string(defaultValue), std::string(),
                 [](const Json& v) { return JsonConvert::ToText(v); });
}

std::int32_t JsonPrefs::ValueInt(std::string_view key, std::int32_t defaultValue) const {
    return Typed(*this, key, defaultValue, 0,
                 [](const Json& v) { return JsonConvert::ToInteger<std::int32_t>(v); });
}

std::int64_t JsonPrefs::ValueLong(std::string_view key, std::int64_t defaultValue) const {
    return Typed(*this, key, defaultValue, std::int64_t{0},
                 [](const Json& v) { return JsonConvert::ToInteger<std::int64_t>(v); });
}

float JsonPrefs::ValueFloat(std::string_view key, float defaultValue) const {
    return Typed(*this, key, defaultValue, 0.0f, [](const Json& v) { return JsonConvert::ToFloat(v); });
}

double JsonPrefs::ValueDouble(std::string_view key, double defaultValue) const {
    return Typed(*this, key, defaultValue, 0.0, [defaultValue](const Json& v) -> std::optional<double> {
        NumberParse result = NumberParse::Ok;
        if (auto number = JsonConvert::ToDouble(v, &result)) return number;
        // Only a malformed text is worth another try; a number too large for a double stays
        // refused and gives the default.
        if (result != NumberParse::Malformed || !v.is_string()) return std::nullopt;
        // Texts written with "," as the decimal point read on the second try.
        std::string text = v.get<std::string>();
        // Replaces every comma, so a text that was refused as "1,5" is parsed as "1.5".
        // `ValueFloat` has no such second try.
        for (char& c : text) {
            if (c == ',') c = '.';
        }
        double retried = defaultValue;
        return NumberText::ParseDouble(text, retried) == NumberParse::Ok ? std::optional(retried) : std::nullopt;
    });
}

// Missing, null and wrong kind all look like an empty list here. The reference points into the
// tree, without a copy, and is valid only while the tree lives.
const Json& JsonPrefs::ValueObjectList(std::string_view key) const {
    const Json* node = Value(key, nullptr);
    return IsList(node) ? *node : kEmptyList;
}

const Json& JsonPrefs::ValueObjectDict(std::string_view key) const {
    const Json* node = Value(key, nullptr);
    return IsDict(node) ? *node : kEmptyDict;
}

// This form lets a caller tell a missing list from an empty one, by passing null as the default.
const Json* JsonPrefs::ValueObjectList(std::string_view key, const Json* defaultValue) const {
    const Json* node = Value(key, nullptr);
    return IsList(node) ? node : defaultValue;
}

const Json* JsonPrefs::ValueObjectDict(std::string_view key, const Json* defaultValue) const {
    const Json* node = Value(key, nullptr);
    return IsDict(node) ? node : defaultValue;
}
