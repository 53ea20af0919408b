/*
 * Finds sticker objects in a model by name and groups them by id, so that a group can be switched
 * as one. `ParseList` walks the tree and passes each match to `AddSticker`, which keeps one kit
 * per id. The kits hold plain pointers into the model and must not outlive its objects.
 */
#include "src/hangar/sticker_kit_ug.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/transform_extensions.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal 32-bit integer with blanks around it and an optional sign.
std::optional<std::int32_t> ParseId(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // `from_chars` takes a minus but no plus, so the plus is dropped by hand. In "+-3" it stays,
    // and the text is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3a" fails, as does a number beyond 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<StickerKitUG> StickerKitUG::ParseList(engine::Transform& rootTransform) {
    std::vector<StickerKitUG> kits;
    const std::string_view pattern = STICKERS_PATTERN;
    for (engine::Transform* node : TransformExtensions::GetAllChildrenRecursively(rootTransform)) {
        const std::string& name = node->gameObject()->name();
        const size_t underscore = name.rfind('_');
        const size_t start = name.rfind(pattern);
        // The pattern must end exactly at the last underscore. In "Stickers_3" it starts at 1 and
        // is 8 long, and the underscore is at 8, so 9 equals 9. In "Stickers_3_1" the last
        // underscore is at 10, and 9 is not 11.
        if (underscore == std::string::npos || start == std::string::npos || start + pattern.size() != underscore + 1) continue;
        if (const std::optional<std::int32_t> id = ParseId(std::string_view(name).substr(underscore + 1))) {
            AddSticker(kits, *id, node);
        }
    }
    return kits;
}

void StickerKitUG::AddSticker(std::vector<StickerKitUG>& list, std::int32_t id, engine::Transform* transform) {
    for (StickerKitUG& kit : list) {
        if (kit.id != id) continue;
        kit.transforms.push_back(transform);
        return;
    }
    list.push_back(StickerKitUG{id, {transform}});
}

void StickerKitUG::TryActivate(std::int32_t stickerId) const {
    for (engine::Transform* transform : transforms) transform->gameObject()->SetActive(stickerId != 0 && stickerId == id);
}
