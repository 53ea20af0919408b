/*
 * Turns the JSON text of the input configuration into calls on the InputManager. The text is
 * parsed into one tree, and helpers walk its sections in a fixed order: actions, map categories
 * and layouts, custom controllers, then players. Players look up by name or tag what the earlier
 * sections added, so they have to come last. A bad entry throws a Refusal with its place and
 * reason, which LoadConfiguration catches and hands back as the error text.
 */
#include "platform/input/input_configuration.h"

#include <fmt/format.h>

#include "platform/engine/json.h"
#include "platform/input/input_manager.h"
#include "platform/input/key_names.h"

namespace input {
namespace {


// What went wrong with one entry; the loader stops at the first.
struct Refusal {
    // Opens with the place of the entry, built up level by level, as in: player 0 map 1 binding 2:
    // no action "Jump".
    std::string what;
};

// The returned reference points into the JSON tree, so it is good only while the root in
// LoadConfiguration lives. A missing key, a value of another type and an empty text are refused
// with the same message.
const std::string& TextOf(const Json& entry, const char* key, const std::string& where) {
    const auto found = entry.find(key);
    // The tests must keep this order: the iterator may be read only once it is known not to be the
    // end, and get_ref on something other than a string would throw the JSON library's own
    // exception instead of a Refusal.
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw Refusal{fmt::format("{0}: \"{1}\" must be a non-empty text", where, key)};
    }
    return found->get_ref<const std::string&>();
}

// A missing key counts as an empty list, so optional sections can be left out; a key that holds
// anything but a list is refused.
const Json& ListOf(const Json& entry, const char* key, const std::string& where) {
    // Static because a reference to it is returned; a plain local would be gone before the
    // caller's loop starts.
    static const Json kNone = Json::array();
    const auto found = entry.find(key);
    if (found == entry.end()) return kNone;
    if (!found->is_array()) throw Refusal{fmt::format("{0}: \"{1}\" must be a list", where, key)};
    return *found;
}

void AddActions(InputManager& manager, const Json& actions) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string where = fmt::format("action {0}", i);
        const std::string& name = TextOf(actions[i], "name", where);
        const std::string& type = TextOf(actions[i], "type", where);
        if (type != "axis" && type != "button") throw Refusal{where + ": \"type\" must be \"axis\" or \"button\""};
        const std::int32_t id = manager.AddAction(name, type == "axis" ? ActionType::Axis : ActionType::Button);
        // AddAction answers -1 for a name already taken, and real ids start at 0, so the sign
        // tells the two apart.
        if (id < 0) throw Refusal{where + ": \"" + name + "\" is defined twice"};
        manager.SetActionDetails(id, actions[i].value("category", 0), actions[i].value("positiveName", std::string()),
                                 actions[i].value("negativeName", std::string()));
    }
}

// The position in the list becomes the element's index, counted separately for axes and buttons,
// while "id" is a number the configuration chooses. With buttons of ids 10 and 11, a binding with
// "button": 1 means the one with id 11. Reordering the list therefore changes what bindings by
// index refer to.
void AddElements(CustomController& controller, const Json& elements, ElementType type, const std::string& where) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::string at = fmt::format("{0} {1} {2}", where, type == ElementType::Axis ? "axis" : "button", i);
        const auto id = elements[i].find("id");
        if (id == elements[i].end() || !id->is_number_integer()) throw Refusal{at + ": \"id\" must be a whole number"};
        const std::string& name = TextOf(elements[i], "name", at);
        if (type == ElementType::Axis) {
            controller.AddAxis(id->get<std::int32_t>(), name);
        } else {
            controller.AddButton(id->get<std::int32_t>(), name);
        }
    }
}

void AddCustomControllers(InputManager& manager, const Json& controllers) {
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const std::string where = fmt::format("custom controller {0}", i);
        // The reference stays good while other controllers are added, since the manager holds each
        // one through its own pointer.
        CustomController& controller =
            manager.AddCustomController(TextOf(controllers[i], "name", where), TextOf(controllers[i], "tag", where));
        AddElements(controller, ListOf(controllers[i], "axes", where), ElementType::Axis, where);
        AddElements(controller, ListOf(controllers[i], "buttons", where), ElementType::Button, where);
    }
}

// Names are resolved to an action id and an element index here, so the finished map holds plain
// numbers. "axis" is looked at first: a binding that has both keys uses the axis and its "button"
// is ignored.
ActionElementMap Binding(const InputManager& manager, const Controller& controller, const Json& binding,
                         const std::string& where) {
    const std::string& action = TextOf(binding, "action", where);
    const int actionIndex = manager.IndexOfAction(action);
    if (actionIndex < 0) throw Refusal{where + ": no action \"" + action + "\""};
    ActionElementMap element;
    element.actionId = manager.actions()[static_cast<std::size_t>(actionIndex)].id;
    element.invert = binding.value("invert", false);
    if (const auto axis = binding.find("axis"); axis != binding.end()) {
        element.elementType = ElementType::Axis;
        // An axis can be given by name only. Here and in the button branch -1 marks a failed
        // lookup, so the single check at the end refuses them all.
        element.elementIndex = axis->is_string() ? controller.FindAxis(axis->get<std::string>()) : -1;
    } else if (const auto button = binding.find("button"); button != binding.end()) {
        element.elementType = ElementType::Button;
        // A button may be given by name or by index. On a controller with four buttons the indexes
        // 0 to 3 are taken, and 4 falls through to -1.
        if (button->is_string()) {
            element.elementIndex = controller.FindButton(button->get<std::string>());
        } else if (button->is_number_integer() && button->get<int>() >= 0 && button->get<int>() < controller.buttonCount()) {
            element.elementIndex = button->get<int>();
        } else {
            element.elementIndex = -1;
        }
    } else {
        throw Refusal{where + ": a binding needs an \"axis\" or a \"button\""};
    }
    if (element.elementIndex < 0) throw Refusal{where + ": " + controller.name() + " has no such element"};
    return element;
}

std::int32_t IdOf(const Json& entry, const std::string& where) {
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_number_integer()) throw Refusal{where + ": \"id\" must be a whole number"};
    return id->get<std::int32_t>();
}

void AddCategoriesAndLayouts(InputManager& manager, const Json& root) {
    const Json& categories = ListOf(root, "mapCategories", "the configuration");
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string where = fmt::format("map category {0}", i);
        // Braced initialisers run from left to right, so an entry lacking both id and name is
        // reported for its id. A category is user assignable unless the entry says otherwise.
        MapCategory category{IdOf(categories[i], where), TextOf(categories[i], "name", where),
                             categories[i].value("userAssignable", true)};
        if (!manager.AddMapCategory(std::move(category))) throw Refusal{where + ": its id is taken"};
    }
    const Json& layouts = ListOf(root, "keyboardLayouts", "the configuration");
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const std::string where = fmt::format("keyboard layout {0}", i);
        if (!manager.AddKeyboardLayout({IdOf(layouts[i], where), TextOf(layouts[i], "name", where)})) {
            throw Refusal{where + ": its id is taken"};
        }
    }
}

// {"category": "Ugrastan", "layout": 0, "bindings": [{"action": "Fire Primary", "key": "Space", "pole": "negative"}]}
ControllerMap KeyboardMap(const InputManager& manager, const Json& entry, const std::string& where) {
    const std::string& name = TextOf(entry, "category", where);
    // The pointer leads into the manager's category list and is used only within this function,
    // during which no category is added.
    const MapCategory* category = manager.FindMapCategory(name);
    if (category == nullptr) throw Refusal{where + ": no map category \"" + name + "\""};
    ControllerMap map;
    map.controllerType = ControllerType::Keyboard;
    map.categoryName = name;
    map.categoryId = category->id;
    map.layoutId = entry.value("layout", 0);
    const Json& bindings = ListOf(entry, "bindings", where);
    for (std::size_t b = 0; b < bindings.size(); ++b) {
        const std::string at = fmt::format("{0} binding {1}", where, b);
        const std::string& action = TextOf(bindings[b], "action", at);
        const int index = manager.IndexOfAction(action);
        if (index < 0) throw Refusal{at + ": no action \"" + action + "\""};
        // Empty when no key has that name, which is refused below instead of leaving a binding
        // without a key.
        const std::optional<engine::KeyCode> key = KeyCodeOfName(TextOf(bindings[b], "key", at));
        if (!key) throw Refusal{at + ": no such key"};
        // Only the exact text "negative" gives the negative pole; a binding without "pole" or with
        // another text there is positive.
        const AxisContribution pole =
            bindings[b].value("pole", std::string("positive")) == "negative" ? AxisContribution::Negative : AxisContribution::Positive;
        map.CreateElementMap(manager.actions()[static_cast<std::size_t>(index)].id, pole, *key);
    }
    return map;
}

// Within a player the controllers come before the maps, because a map finds its controller among
// those the player already has. The player is added to the manager first, so a later refusal
// leaves it there with what it had been given by then.
void AddPlayers(InputManager& manager, const Json& players) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string where = fmt::format("player {0}", i);
        Player& player = manager.AddPlayer(TextOf(players[i], "name", where));
        if (players[i].value("keyboard", false)) player.AddController(manager.keyboard());
        if (players[i].value("mouse", false)) player.AddController(manager.mouse());
        for (const Json& tag : ListOf(players[i], "controllers", where)) {
            CustomController* custom = tag.is_string() ? manager.FindCustomController(tag.get<std::string>()) : nullptr;
            // dump() prints any JSON value, so an entry that is not a text can be shown as well: 5
            // appears as 5, and a text appears in its quotes.
            if (custom == nullptr) throw Refusal{where + ": no custom controller tagged " + tag.dump()};
            player.AddController(*custom);
        }
        const Json& maps = ListOf(players[i], "maps", where);
        for (std::size_t m = 0; m < maps.size(); ++m) {
            const std::string at = fmt::format("{0} map {1}", where, m);
            ControllerMap map;
            map.categoryName = TextOf(maps[m], "category", at);
            const std::string& tag = TextOf(maps[m], "controller", at);
            // The search covers the player's controllers, not the manager's, so a map for a
            // controller that exists but was not listed for this player is refused.
            const Controller* controller = player.FindCustomControllerWithTag(tag);
            if (controller == nullptr) throw Refusal{at + ": the player has no custom controller tagged " + tag};
            map.controllerType = ControllerType::Custom;
            map.controllerId = controller->id();
            const Json& bindings = ListOf(maps[m], "bindings", at);
            for (std::size_t b = 0; b < bindings.size(); ++b) {
                map.elements.push_back(Binding(manager, *controller, bindings[b], fmt::format("{0} binding {1}", at, b)));
            }
            player.AddMap(std::move(map));
        }
        for (const Json& behavior : ListOf(players[i], "behaviors", where)) {
            const std::string at = where + " behavior";
            // Only id and name come from the configuration; the sensitivity keeps its default of
            // 1.0 and the short press time its 0.25.
            player.behaviors().push_back({IdOf(behavior, at), TextOf(behavior, "name", at)});
        }
        // The whole list is built before it is handed over, so a bad keyboard map throws before
        // the player's defaults are touched.
        std::vector<ControllerMap> keyboardMaps;
        const Json& keyboard = ListOf(players[i], "keyboardMaps", where);
        for (std::size_t k = 0; k < keyboard.size(); ++k) {
            keyboardMaps.push_back(KeyboardMap(manager, keyboard[k], fmt::format("{0} keyboard map {1}", where, k)));
        }
        player.SetDefaultKeyboardMaps(std::move(keyboardMaps));
        player.LoadDefaultKeyboardMaps();
    }
}

}  // namespace

// `error` is written only on failure; after a success it still holds whatever the caller put
// there.
bool LoadConfiguration(InputManager& manager, std::string_view text, std::string& error) {
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which is not an object, so a syntax error and a top level of the wrong kind end in the same
    // message.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "the input configuration is not a JSON object";
        return false;
    }
    try {
        AddActions(manager, ListOf(root, "actions", "the configuration"));
        AddCategoriesAndLayouts(manager, root);
        AddCustomControllers(manager, ListOf(root, "customControllers", "the configuration"));
        AddPlayers(manager, ListOf(root, "players", "the configuration"));
    } catch (const Refusal& refusal) {
        error = refusal.what;
        return false;
    }
    return true;
}

}  // namespace input
