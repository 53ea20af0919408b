// Helpers many screens and vehicle controllers share: enumeration names from server answers and
// preferences, multiset comparison of lists, tolerant comparison, angle maths, the stick response
// curve, a fast approximate power, colour markup and trimming of labels, setting one value on every
// element of a collection, the title's bundle names and opening links. Static; main thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"

namespace engine {
class Transform;
}  // namespace engine
namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

class HelpTools {
public:
    // Records that write themselves to a string-keyed dictionary and read themselves back.
    class IDictTransformable {
    public:
        virtual ~IDictTransformable() = default;
        virtual Json ToDictionary() const = 0;
        virtual void LoadFromDictionary(const Json& dictionary) = 0;
    };

    // Only single member names count, not numbers or lists; `enumValue_` is the default on failure.
    template <NamedEnum E>
    static bool TryParseToEnum(std::string_view probablyEnumAsString_, E& enumValue_, E defaultEnumValue_,
                               bool showWarning, bool ignoreCase);
    // The default is E's lowest value read as unsigned; no warning.
    template <NamedEnum E>
    static bool TryParseToEnum(std::string_view probablyEnumAsString_, E& enumValue_, bool ignoreCase) {
        return TryParseToEnum(probablyEnumAsString_, enumValue_, LowestValue<E>(), false, ignoreCase);
    }
    template <NamedEnum E>
    static E GetParsedEnumValue(std::string_view probablyEnumAsString_, E defaultEnumValue, bool showWarning,
                                bool ignoreCase) {
        E value = defaultEnumValue;
        TryParseToEnum(probablyEnumAsString_, value, defaultEnumValue, showWarning, ignoreCase);
        return value;
    }

    // Same elements with the same counts, in any order.
    template <class T>
    static bool CompareLists(const std::vector<T>* aListA, const std::vector<T>* aListB);

    static bool Approximately(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
    static bool Approximately(double a, double b, double tolerance) { return std::abs(a - b) < tolerance; }

    // Below 0.5 flatter near the centre (cubic), above it steeper (approximate cube root).
    static float ApplySensitivity(float value, float sensitivity);
    // The exponent-field approximation of a to the power b.
    static double PowerA(double a, double b);
    static float ClampAngle(float value, float min, float max);
    static float SignedAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 axis);
    static float AngleSigned(engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 normal) {
        return SignedAngle(v1, v2, normal);
    }
    // Prefix, then red, green, blue, alpha as two upper-case hex digits each (^CFFFFFFFF).
    static std::string ToSpriteColorFormatString(engine::Color color, std::string_view toolkitFormatStringPrefix);
    // Lower case with the first character upper case (ASCII letters, invariant rules).
    static std::string MakeFirstLetterBigAndSmallAnother(std::string_view text);
    template <class Collection>
    static bool IsEmptyCollection(const Collection* collection) { return !collection || collection->empty(); }

    // Drops whole characters from the end while the label's estimated width is above `width`;
    // the text is set only when something was dropped.
    static void ClampLabelText(ui::TextMesh* lbl, float width);
    // The configured title's bundle prefix ("ugrastan/") followed by `bundle`.
    static std::string GameBundle(std::string_view bundle);
    static void OpenURL(std::string_view url);

    // One value on every present element; absent and destroyed elements are skipped.
    static void SetTextToAllLabelsInCollection(std::span<const engine::Ref<ui::TextMesh>> labels, std::string_view text);
    static void SetSpriteToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, std::string_view sprName);
    static void SetColorToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, engine::Color c);
    static void SetScaleToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, engine::Vector3 scale);
    // x and y; each sprite keeps its z.
    static void SetScaleToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, float x, float y);
    static void SetRotationToAllObjectsInCollection(std::span<const engine::Ref<engine::Transform>> transforms,
                                                    engine::Quaternion rotation);
    // Interface elements: any type with GetColor() and SetColor(Color).
    template <class Element>
    static void SetColorToAllInterfaceElementsInCollection(std::span<Element* const> elements, engine::Color c) {
        for (Element* element : elements) {
            if (element != nullptr) element->SetColor(c);
        }
    }
    template <class Element>
    static void SetAlphaToAllInterfaceElementsInCollection(std::span<Element* const> elements, float alpha) {
        for (Element* element : elements) {
            if (element == nullptr) continue;
            engine::Color color = element->GetColor();
            color.a = alpha;
            element->SetColor(color);
        }
    }

private:
    template <NamedEnum E>
    static E LowestValue();

    // Filled on the first GameBundle; the title does not change while the program runs.
    static std::string m_currentGame;
};

template <NamedEnum E>
bool HelpTools::TryParseToEnum(std::string_view probablyEnumAsString_, E& enumValue_, E defaultEnumValue_,
                               bool showWarning, bool ignoreCase) {
    enumValue_ = defaultEnumValue_;
    if (const auto member = EnumNames::FindName<E>(probablyEnumAsString_, ignoreCase)) {
        enumValue_ = *member;
        return true;
    }
    if (showWarning) {
        engine::Debug::LogError("Can't parse value " + std::string(probablyEnumAsString_) + " to enum of type " +
                                std::string(EnumNames::TypeName<E>()));
    }
    return false;
}

template <NamedEnum E>
E HelpTools::LowestValue() {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    const auto members = EnumNames::Members<E>();
    E lowest = members.empty() ? E{} : members.front().value;
    for (const auto& member : members) {
        if (static_cast<U>(member.value) < static_cast<U>(lowest)) lowest = member.value;
    }
    return lowest;
}

template <class T>
bool HelpTools::CompareLists(const std::vector<T>* aListA, const std::vector<T>* aListB) {
    if (!aListA || !aListB || aListA->size() != aListB->size()) return false;
    std::unordered_map<T, int> counts;
    for (const auto& item : *aListA) ++counts[item];
    for (const auto& item : *aListB) {
        const auto found = counts.find(item);
        if (found == counts.end()) return false;
        if (--found->second == 0) counts.erase(found);
    }
    return counts.empty();
}
