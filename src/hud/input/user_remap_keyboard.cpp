/*
 * Keeps a player's keyboard map in memory, turns it into rows, and moves it to and from the
 * preferences. `LoadAllMaps` has to run first, since it alone sets the player; it reads the stored
 * texts, fills gaps with defaults and migrates a map whose actions have changed. `Initialize`
 * derives the rows from the map in memory, and `Remap` edits that map and then rebuilds them. Such
 * an edit reaches the preferences only through `SaveAllMaps`, which is why cancelling can undo it
 * by loading again.
 */
#include "src/hud/input/user_remap_keyboard.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "platform/input/input_manager.h"
#include "platform/input/input_xml.h"
#include "platform/input/key_names.h"
#include "platform/input/player.h"
#include "platform/ui/ui_item.h"
#include "src/core/input.h"
#include "src/core/text_lookup.h"
#include "src/data/game_data.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/param_dict.h"

KR_COMPONENT(UserRemapKeyboard, KR_FIELD(category), KR_FIELD(factory));

namespace {

using ButtonType = KeyRemapItem::Data::ButtonType;

// The bindings of a map: the actions in order of first appearance, and per action and pole its
// bindings in map order.
struct BindingTable {
    std::vector<std::int32_t> actions;
    // The array index is the pole's numeric value, so both poles must stay within 0 and 1.
    std::map<std::int32_t, std::array<std::vector<input::ActionElementMap>, 2>> bindings;
};

BindingTable TableOf(const input::ControllerMap& map) {
    BindingTable table;
    for (const input::ActionElementMap& binding : map.elements) {
        // Has to come before the `[]` below, which inserts the action and would make it look
        // already seen. Bindings of actions 7, 3, 7 give the action list {7, 3}, with two bindings
        // under 7.
        if (!table.bindings.contains(binding.actionId)) table.actions.push_back(binding.actionId);
        table.bindings[binding.actionId][static_cast<std::size_t>(binding.axisContribution)].push_back(binding);
    }
    return table;
}

// Fixes the order in which rows are made and migrated: the positive way of an axis comes before
// the negative one.
constexpr std::array kPoles = {input::AxisContribution::Positive, input::AxisContribution::Negative};

std::string_view PoleName(input::AxisContribution pole) {
    return pole == input::AxisContribution::Negative ? "Negative" : "Positive";
}

engine::KeyCode KeyOf(const input::ActionElementMap& binding) { return static_cast<engine::KeyCode>(binding.elementIndex); }

std::string ListText(const std::vector<std::int32_t>* actions) {
    return actions != nullptr ? Json(*actions).dump() : std::string("null");
}

// Null for an unknown id and also for an action outside category 0; `Initialize` then makes no row
// for it, though its bindings stay in the map.
const input::InputAction* ActionOf(std::int32_t actionId) {
    const input::InputManager* manager = input::InputManager::Instance();
    if (manager == nullptr) return nullptr;
    const int index = manager->IndexOfAction(actionId);
    if (index < 0) return nullptr;
    const input::InputAction& action = manager->actions()[static_cast<std::size_t>(index)];
    return action.categoryId == 0 ? &action : nullptr;
}

}  // namespace

// Looked up afresh on each call because loading, resetting and migrating replace the player's
// maps; a pointer held across one of those steps may no longer be valid.
input::ControllerMap* UserRemapKeyboard::ControllerMap() const {
    return player != nullptr ? player->FirstKeyboardMap(static_cast<std::int32_t>(category)) : nullptr;
}

void UserRemapKeyboard::Awake() {
    for (const char* name : {"btnSave", "btnCancel", "btnReset"}) m_buttons.Bind(*transform(), name, {this, &UserRemapKeyboard::OnClick});
}

// Only redraws what is in memory and does not read the preferences; before a player is set this
// leaves the panel without rows.
void UserRemapKeyboard::OnEnable() { Initialize(); }

void UserRemapKeyboard::OnDestroy() { m_buttons.UnbindAll(); }

std::string UserRemapKeyboard::GetBasePlayerPrefsKey(const input::Player& player) {
    return fmt::format("{0}|playerName={1}", EnumNames::Name(GameData::CurInterface()), player.name());
}

std::string UserRemapKeyboard::GetInputBehaviorPlayerPrefsKey(const input::Player& player, std::int32_t behaviorId) {
    // These formats are the address of the stored data: change one and existing settings are no
    // longer found. Behaviour 0 ends in "|dataType=InputBehavior|id=0".
    return fmt::format("{0}|dataType=InputBehavior|id={1}", GetBasePlayerPrefsKey(player), behaviorId);
}

std::string UserRemapKeyboard::GetControllerMapPlayerPrefsKey(const input::Player& player, std::int32_t categoryId,
                                                              std::int32_t layoutId) {
    // One entry per category and layout; category 1 with layout 0 ends in
    // "|dataType=ControllerMap|controllerMapType=KeyboardMap|categoryId=1|layoutId=0|hardwareIdentifier=Keyboard".
    return fmt::format("{0}|dataType=ControllerMap|controllerMapType={1}|categoryId={2}|layoutId={3}|hardwareIdentifier={4}",
                       GetBasePlayerPrefsKey(player), kControllerMapType, categoryId, layoutId, kHardwareIdentifier);
}

std::string UserRemapKeyboard::GetInputBehaviorXml(const input::Player& player, std::int32_t behaviorId) {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs != nullptr ? prefs->GetString(GetInputBehaviorPlayerPrefsKey(player, behaviorId)) : std::string();
}

std::string UserRemapKeyboard::GetControllerMapXml(const input::Player& player, std::int32_t categoryId,
                                                   std::int32_t layoutId) {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs != nullptr ? prefs->GetString(GetControllerMapPlayerPrefsKey(player, categoryId, layoutId)) : std::string();
}

bool UserRemapKeyboard::KeyboardMapCategoryDataContainsInRegistry(const input::Player& player, std::int32_t categoryId,
                                                                  std::int32_t layoutId) {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    // Asks for the key itself, so an entry holding an empty text counts here, while
    // `GetAllControllerMapsXml` skips it.
    return prefs != nullptr && prefs->HasKey(GetControllerMapPlayerPrefsKey(player, categoryId, layoutId));
}

std::vector<std::string> UserRemapKeyboard::GetAllControllerMapsXml(const input::Player& player, bool userAssignableOnly) {
    std::vector<std::string> texts;
    const input::InputManager* manager = input::InputManager::Instance();
    if (manager == nullptr) return texts;
    for (const input::MapCategory& mapCategory : manager->mapCategories()) {
        if (userAssignableOnly && !mapCategory.userAssignable) continue;
        for (const input::MapLayout& layout : manager->keyboardLayouts()) {
            std::string text = GetControllerMapXml(player, mapCategory.id, layout.id);
            // A text of exactly 262144 bytes still passes. A larger one is left out of the result,
            // so the loader sees that map as not stored.
            if (text.size() > kMaxStoredTextBytes) {
                engine::Debug::LogError(fmt::format("Stored key map of category {0} refused: {1} bytes", mapCategory.id,
                                                    text.size()));
                continue;
            }
            if (!text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool UserRemapKeyboard::AreActionListsDifferent(const std::vector<std::int32_t>* a, const std::vector<std::int32_t>* b) {
    // A missing list counts as different even when both are missing, so `LoadAllMaps` migrates
    // when it had no map to compare with.
    if (a == nullptr || b == nullptr || a->size() != b->size()) return true;
    std::vector<std::int32_t> left = *a;
    std::vector<std::int32_t> right = *b;
    // Sorted copies make the order irrelevant while repeats still count: {1, 2} equals {2, 1}, but
    // {1, 1, 2} differs from {1, 2, 2}.
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left != right;
}

void UserRemapKeyboard::SaveAllMaps() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (player == nullptr || prefs == nullptr) return;
    for (const input::InputBehavior& behavior : player->behaviors()) {
        prefs->SetString(GetInputBehaviorPlayerPrefsKey(*player, behavior.id), input::ToXml(behavior));
    }
    for (const input::ControllerMap* map : player->KeyboardMapsToSave(true)) {
        prefs->SetString(GetControllerMapPlayerPrefsKey(*player, map->categoryId, map->layoutId), input::ToXml(*map));
    }
    // One flush after all entries are set, rather than one per entry.
    prefs->TrySave("UserRemapKeyboard");
}

void UserRemapKeyboard::ResetOnDefault() {
    if (player == nullptr) return;
    player->LoadDefaultKeyboardMaps();
    Kroval::Input::UpdateMapsStatus();
    // The defaults are stored at once, so cancelling the panel after a reset brings back the
    // defaults and not the former keys.
    SaveAllMaps();
}

void UserRemapKeyboard::FallBackToDefault(std::int32_t categoryId) {
    // Uses the player unchecked; `LoadAllMaps` calls this only after setting it.
    player->AddDefaultKeyboardMaps(categoryId);
    SaveAllMaps();
}

void UserRemapKeyboard::CopyOneCategoryActionsToAnother(Category source, Category destination) {
    const input::ControllerMap* from = player != nullptr ? player->FirstKeyboardMap(static_cast<std::int32_t>(source)) : nullptr;
    if (from == nullptr) return;
    // The table holds copies of the bindings, so the loop below does not depend on `from` once a
    // map has been added to the player.
    const BindingTable table = TableOf(*from);
    player->AddEmptyKeyboardMap(static_cast<std::int32_t>(destination), 0);
    input::ControllerMap* to = player->FirstKeyboardMap(static_cast<std::int32_t>(destination));
    for (const std::int32_t action : table.actions) {
        for (const auto& list : table.bindings.at(action)) {
            // Makes new elements in the destination instead of carrying over the source's element
            // ids.
            for (const input::ActionElementMap& binding : list) to->CreateElementMap(action, binding.axisContribution, KeyOf(binding));
        }
    }
    SaveAllMaps();
}

void UserRemapKeyboard::LoadAllMaps() {
    input::InputManager* manager = input::InputManager::Instance();
    // The panel works on entry 1 of the list, so two entries are the minimum.
    if (manager == nullptr || manager->players().size() < 2) {
        engine::Debug::LogError("UserRemapKeyboard.LoadAllMaps: the input has no player");
        return;
    }
    player = manager->players()[1].get();
    for (input::InputBehavior& behavior : player->behaviors()) {
        const std::string text = GetInputBehaviorXml(*player, behavior.id);
        // The length is tested first so that an oversized text never reaches the XML reader. An
        // empty text means nothing is stored and is passed over without a log line.
        if (text.size() > kMaxStoredTextBytes || (!text.empty() && !input::ImportXml(behavior, text))) {
            engine::Debug::LogError(fmt::format("Stored input behaviour {0} refused", behavior.id));
        }
    }
    const std::vector<std::string> texts = GetAllControllerMapsXml(*player, true);
    // Nothing usable is stored, as on a first start: the defaults are loaded and saved, and there
    // is nothing to migrate.
    if (texts.empty()) {
        ResetOnDefault();
        return;
    }
    std::optional<std::vector<std::int32_t>> current;
    // Has to be taken before the maps are cleared below; it is the action list that the stored map
    // is later compared with.
    if (const input::ControllerMap* held = ControllerMap()) current = TableOf(*held).actions;
    player->ClearKeyboardMaps(true);
    if (const int refused = player->AddKeyboardMapsFromXml(texts); refused > 0) {
        engine::Debug::LogError(fmt::format("{0} stored key maps refused: unreadable", refused));
    }
    const auto own = static_cast<std::int32_t>(category);
    // The texts held no map for this panel's category. The `Ugrastan` category can start from the
    // stored `Tank` keys in that game; otherwise the category's defaults are added.
    if (ControllerMap() == nullptr) {
        const bool tankStored = player->FirstKeyboardMap(static_cast<std::int32_t>(Category::Tank)) != nullptr;
        if (GameData::IsGame(Game::Ugrastan) && category == Category::Ugrastan && tankStored) {
            CopyOneCategoryActionsToAnother(Category::Tank, category);
        } else {
            FallBackToDefault(own);
        }
    }
    Kroval::Input::UpdateMapsStatus();
    const input::ControllerMap* loaded = ControllerMap();
    if (loaded == nullptr) return;
    const std::vector<std::int32_t> registry = TableOf(*loaded).actions;
    // Only the sets of actions matter here, not their keys: {4, 9} against {9, 4} ends here, while
    // {4, 9} against {4} goes on to migrate, and action 9 then gets its default keys.
    if (!AreActionListsDifferent(current ? &*current : nullptr, &registry)) return;
    engine::Debug::LogWarning(fmt::format("Input Actions lists are different!\ncurrent: {0}\nregistry: {1}",
                                          ListText(current ? &*current : nullptr), ListText(&registry)));
    // Passes a copy because `Migrate` resets the player's maps, including the one `loaded` points
    // to.
    Migrate(input::ControllerMap(*loaded));
}

void UserRemapKeyboard::Migrate(const input::ControllerMap& saved) {
    try {
        const BindingTable stored = TableOf(saved);
        // The defaults become the base that stored keys are laid over, so new actions keep their
        // default keys and stored actions the defaults lack drop out.
        ResetOnDefault();
        input::ControllerMap* map = ControllerMap();
        if (map == nullptr) return;
        // A snapshot: its element ids and list positions stay fixed while the map itself is edited
        // below.
        const BindingTable defaults = TableOf(*map);
        for (const std::int32_t action : defaults.actions) {
            const auto storedAction = stored.bindings.find(action);
            if (storedAction == stored.bindings.end()) continue;
            for (const input::AxisContribution pole : kPoles) {
                const auto& keep = storedAction->second[static_cast<std::size_t>(pole)];
                const auto& base = defaults.bindings.at(action)[static_cast<std::size_t>(pole)];
                // Bindings are paired by position. With stored W and Up against a default W,
                // position 0 matches and is skipped, and position 1 is beyond the defaults, so Up
                // is created. Default bindings beyond the stored ones stay. A stored `None`
                // replaces a default key, so a slot the player left empty stays empty.
                for (std::size_t i = 0; i < keep.size(); ++i) {
                    const std::string_view key = input::KeyCodeName(KeyOf(keep[i]));
                    if (i < base.size()) {
                        if (KeyOf(keep[i]) == KeyOf(base[i])) continue;
                        engine::Debug::LogWarning(
                            fmt::format("ReplaceElementMap actionId {0}, id = {1}, pole = {2}, btnIndex = {3}, new keyCode = {4}",
                                        action, base[i].id, PoleName(pole), i, key));
                        map->ReplaceElementMap(base[i].id, action, pole, KeyOf(keep[i]));
                    } else {
                        engine::Debug::LogWarning(fmt::format(
                            "CreateElementMap actionId {0}, pole = {1}, btnIndex = {2}, new keyCode = {3}", action,
                            PoleName(pole), i, key));
                        map->CreateElementMap(action, pole, KeyOf(keep[i]));
                    }
                }
            }
        }
        // Needed although the reset has saved already: that save held the bare defaults, without
        // the keys laid over them since.
        SaveAllMaps();
    } catch (const std::exception& failure) {
        engine::Debug::LogError(fmt::format("Input migration Error. Text: {0}", failure.what()));
        // An exception can strike with only part of the keys carried over; starting again from the
        // defaults avoids keeping that mixture.
        ResetOnDefault();
    }
}

void UserRemapKeyboard::Initialize() {
    const input::ControllerMap* map = ControllerMap();
    std::vector<KeyRemapItem::Data> made;
    if (map != nullptr) {
        const BindingTable table = TableOf(*map);
        for (std::size_t index = 0; index < table.actions.size(); ++index) {
            const std::int32_t actionId = table.actions[index];
            const input::InputAction* action = ActionOf(actionId);
            if (action == nullptr) continue;
            for (const input::AxisContribution pole : kPoles) {
                const auto& list = table.bindings.at(actionId)[static_cast<std::size_t>(pole)];
                // A pole without bindings gets no row. The index counts skipped actions too: if
                // the second of three is skipped, the rows carry 0 and 2, and both ways of an axis
                // carry the same one.
                if (!list.empty()) made.push_back({static_cast<std::int32_t>(index), *action, pole, list});
            }
        }
    }
    // A changed count (a reset, a migration) rebuilds the rows rather than leaving stale ones.
    const bool recount = made.size() != rows.size();
    // Replaces the old rows only after the count comparison above has read their size. Going from
    // 12 rows to 14 asks the factory to rebuild; an equal count lets it reuse the rows.
    rows = std::move(made);
    if (!factory) return;
    if (rows.empty()) {
        factory->DestroyAll();
        return;
    }
    std::vector<std::any> records(rows.begin(), rows.end());
    ParamDict common;
    // Stored as `UserRemapKeyboard*`, the type under which the row asks for "parentPanel"; name
    // and type must match on both sides.
    common.Add("parentPanel", this);
    factory->CreateAll(records, nullptr, recount, &common);
}

void UserRemapKeyboard::Remap(const KeyRemapItem::Data& record, ButtonType type, engine::KeyCode key) {
    input::ControllerMap* map = ControllerMap();
    if (map == nullptr) return;
    const input::ActionElementMap* slot = record.GetButtonActionElementMap(type);
    // -1 marks a slot that has no binding yet, which takes the create branch below.
    const std::int32_t slotId = slot != nullptr ? slot->id : -1;
    // `None` is exempt because many bindings may be unset at the same time.
    if (key != engine::KeyCode::None) {
        for (input::ActionElementMap& binding : map->elements) {
            // A key serves one binding at a time across the whole map, including the other slot of
            // the same row. Giving F to action 5 while action 3 holds it sets action 3's binding
            // to `None`. The binding is emptied rather than erased, so its row survives the
            // rebuild and shows the empty text.
            if (binding.id != slotId && KeyOf(binding) == key) binding.elementIndex = static_cast<int>(engine::KeyCode::None);
        }
    }
    // Creation also covers a record whose element id the map no longer knows, since the
    // replacement then reports false.
    if (slot == nullptr || !map->ReplaceElementMap(slotId, record.InputAction.id, record.AxisContribution, key)) {
        map->CreateElementMap(record.InputAction.id, record.AxisContribution, key);
    }
    // Comes last because `record` can be the calling row's own data, which the rebuild overwrites;
    // neither it nor `slot` may be read afterwards.
    Initialize();
}

bool UserRemapKeyboard::IsAnyItemRemapInProcess() const {
    if (!factory) return false;
    return std::any_of(factory->Items().begin(), factory->Items().end(), [](const Factory::Entry& entry) {
        // The cast gives null both for an empty entry and for an item of another type, so either
        // counts as not waiting.
        const auto* row = dynamic_cast<const KeyRemapItem*>(entry.Get());
        return row != nullptr && row->IsRemapInProcess();
    });
}

void UserRemapKeyboard::OnClick(ui::UIItem* button) {
    if (button == nullptr) return;
    const std::string& name = button->gameObject()->name();
    if (name == "btnSave") {
        SaveAllMaps();
        GUIPager::Back();
    } else if (name == "btnCancel") {
        // Drops unsaved edits by replacing the maps in memory with the stored ones.
        LoadAllMaps();
        GUIPager::Back();
    } else if (name == "btnReset") {
        MessageBox::Show(MessageBox::Type::Question, TextLookup::GetText("SettingsResetConfirmation"),
                         [self = engine::Ref<UserRemapKeyboard>(this)](MessageBox::Answer answer) {
                             // The answer arrives later, when the panel may be gone; the captured
                             // reference is tested before use.
                             if (!self || answer != MessageBox::Answer::Yes) return;
                             self->ResetOnDefault();
                             // The reset changes only the maps, so the rows have to be rebuilt
                             // here.
                             self->Initialize();
                         });
    }
}
