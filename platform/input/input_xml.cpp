/*
 * Converts keyboard maps and input behaviours to compact XML text and back. Writing builds a
 * pugixml document and prints it; reading parses the text, checks the numbers, keys and poles, and
 * gives up on the whole if one is bad, so a caller never receives half a map or a half-changed
 * behaviour. The writer and reader of each type share their element and attribute names, which
 * must change together.
 */
#include "platform/input/input_xml.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "platform/input/key_names.h"

namespace input {

namespace {

// The whole attribute has to be the number: "12" gives 12, while "12px", " 12", an empty text and
// a missing attribute give nothing. A number too large for T is also rejected, through the error
// code.
template <class T>
std::optional<T> NumberOf(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    const std::string_view text = attribute.value();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // For floating types from_chars also accepts "inf" and "nan", which must not reach the tuning
    // values.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string Write(const pugi::xml_document& document) {
    std::ostringstream out;
    // Raw output without a declaration adds no indentation or line breaks.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The size is passed along, so the text needs no terminating null. The document keeps its own copy
// of it.
bool Read(pugi::xml_document& document, std::string_view text) {
    return document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8).status ==
           pugi::status_ok;
}

}  // namespace

// For keyboard maps only: the type is written as a constant and each element index is taken as a
// key code. The enabled flag, the layout name and the inversion are not written, so a map read
// back has their defaults.
std::string ToXml(const ControllerMap& map) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("ControllerMap");
    root.append_attribute("controllerType") = "Keyboard";
    root.append_attribute("categoryId") = map.categoryId;
    root.append_attribute("categoryName") = map.categoryName.c_str();
    root.append_attribute("layoutId") = map.layoutId;
    for (const ActionElementMap& binding : map.elements) {
        pugi::xml_node element = root.append_child("ActionElementMap");
        element.append_attribute("id") = binding.id;
        element.append_attribute("actionId") = binding.actionId;
        element.append_attribute("pole") = binding.axisContribution == AxisContribution::Negative ? "Negative" : "Positive";
        // Keys are stored by name, so KeyCodeName and KeyCodeOfName must agree for a binding to
        // survive the round trip. The temporary string supplies the terminating null and lives
        // until the assignment has copied it.
        element.append_attribute("keyCode") =
            std::string(KeyCodeName(static_cast<engine::KeyCode>(binding.elementIndex))).c_str();
    }
    return Write(document);
}

std::optional<ControllerMap> KeyboardMapFromXml(std::string_view text) {
    pugi::xml_document document;
    if (!Read(document, text)) return std::nullopt;
    const pugi::xml_node root = document.child("ControllerMap");
    // In pugixml a missing attribute reads as an empty text, so a map without a type fails this
    // comparison and needs no test of its own.
    if (!root || std::string_view(root.attribute("controllerType").value()) != "Keyboard") return std::nullopt;
    const std::optional<std::int32_t> categoryId = NumberOf<std::int32_t>(root, "categoryId");
    const std::optional<std::int32_t> layoutId = NumberOf<std::int32_t>(root, "layoutId");
    if (!categoryId || !layoutId) return std::nullopt;
    ControllerMap map;
    map.controllerType = ControllerType::Keyboard;
    map.categoryId = *categoryId;
    map.categoryName = root.attribute("categoryName").value();
    map.layoutId = *layoutId;
    for (const pugi::xml_node element : root.children("ActionElementMap")) {
        const std::optional<std::int32_t> id = NumberOf<std::int32_t>(element, "id");
        const std::optional<std::int32_t> actionId = NumberOf<std::int32_t>(element, "actionId");
        const std::string_view pole = element.attribute("pole").value();
        const std::optional<engine::KeyCode> key = KeyCodeOfName(element.attribute("keyCode").value());
        // One bad binding rejects the whole map. The pole must match exactly, capital letter
        // included, whereas the JSON configuration takes other texts as positive.
        if (!id || !actionId || !key || (pole != "Positive" && pole != "Negative")) return std::nullopt;
        ActionElementMap binding;
        // The stored id is kept instead of a new one from CreateElementMap, so the binding can
        // still be found under the id it was saved with.
        binding.id = *id;
        binding.actionId = *actionId;
        binding.elementType = ElementType::Button;
        binding.elementIndex = static_cast<int>(*key);
        binding.axisContribution = pole == "Negative" ? AxisContribution::Negative : AxisContribution::Positive;
        map.elements.push_back(binding);
    }
    return map;
}

std::string ToXml(const InputBehavior& behavior) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("InputBehavior");
    root.append_attribute("id") = behavior.id;
    root.append_attribute("name") = behavior.name.c_str();
    root.append_attribute("joystickAxisSensitivity") = behavior.joystickAxisSensitivity;
    root.append_attribute("buttonShortPressTime") = behavior.buttonShortPressTime;
    return Write(document);
}

bool ImportXml(InputBehavior& behavior, std::string_view text) {
    pugi::xml_document document;
    if (!Read(document, text)) return false;
    const pugi::xml_node root = document.child("InputBehavior");
    // These lookups may run before the root is tested, because an empty node has no attributes and
    // simply yields no number.
    const std::optional<std::int32_t> id = NumberOf<std::int32_t>(root, "id");
    const std::optional<float> sensitivity = NumberOf<float>(root, "joystickAxisSensitivity");
    const std::optional<float> shortPress = NumberOf<float>(root, "buttonShortPressTime");
    if (!root || !id || !sensitivity || !shortPress) return false;
    // Assigned only after all the checks, so a failed import leaves the behaviour as it was. The
    // id is replaced along with the tuning, and a missing name becomes an empty one.
    behavior.id = *id;
    behavior.name = root.attribute("name").value();
    behavior.joystickAxisSensitivity = *sensitivity;
    behavior.buttonShortPressTime = *shortPress;
    return true;
}

}  // namespace input
