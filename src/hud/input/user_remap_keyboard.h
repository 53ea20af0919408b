// `UserRemapKeyboard`: the key remapping panel. It edits the keyboard map of one map category of
// the input player (entry 1 of the package's player list), shows a `KeyRemapItem` row per action
// and axis way, and stores the player's behaviours and user-assignable keyboard maps as XML texts
// in the preferences under keys made of the title, the player and the map's ids. Stored maps that
// no longer match the build's actions are migrated onto the default map, keeping the player's keys.
// A stored text above 256 KiB or unreadable is refused with one log line and its category falls
// back to the default map. Its buttons are the clickable items named "btnSave", "btnCancel" and
// "btnReset" under it. A component of the advanced input settings page; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"
#include "src/core/enum_names.h"
#include "src/gui/pages/page_buttons.h"
#include "src/hud/input/key_remap_item.h"

namespace input {
class Player;
struct ControllerMap;
}  // namespace input
namespace ui {
class UIItem;
}
class Factory;

class UserRemapKeyboard : public engine::Behaviour {
public:
    enum class Category : std::int32_t { Default = 0, Tank = 1, SpaceShip = 2, Aircraft = 3, Helicopter = 4, Ugrastan = 5 };
    KR_ENUM_NAMES_IN_CLASS(Category, Default, Tank, SpaceShip, Aircraft, Helicopter, Ugrastan)

    static constexpr std::size_t kMaxStoredTextBytes = 256 * 1024;
    static constexpr std::string_view kControllerMapType = "KeyboardMap";
    static constexpr std::string_view kHardwareIdentifier = "Keyboard";

    Category category = Category::Tank;
    engine::Ref<Factory> factory;

    input::Player* Player() const { return player; }
    // The first keyboard map of `category`; null without a loaded map.
    input::ControllerMap* ControllerMap() const;
    const std::vector<KeyRemapItem::Data>& Rows() const { return rows; }

    void LoadAllMaps();
    void SaveAllMaps();
    // Rebuilds the rows; none without a loaded map.
    void Initialize();
    void Remap(const KeyRemapItem::Data& record, KeyRemapItem::Data::ButtonType type, engine::KeyCode key);
    void ResetOnDefault();
    void CopyOneCategoryActionsToAnother(Category source, Category destination);
    bool IsAnyItemRemapInProcess() const;
    // "btnSave", "btnCancel" and "btnReset"; other names do nothing.
    void OnClick(ui::UIItem* button);

    static std::string GetBasePlayerPrefsKey(const input::Player& player);
    static std::string GetInputBehaviorPlayerPrefsKey(const input::Player& player, std::int32_t behaviorId);
    static std::string GetControllerMapPlayerPrefsKey(const input::Player& player, std::int32_t categoryId,
                                                      std::int32_t layoutId);
    static std::string GetInputBehaviorXml(const input::Player& player, std::int32_t behaviorId);
    static std::string GetControllerMapXml(const input::Player& player, std::int32_t categoryId, std::int32_t layoutId);
    // Category-major over every category (the user-assignable ones when asked) and keyboard layout.
    static std::vector<std::string> GetAllControllerMapsXml(const input::Player& player, bool userAssignableOnly);
    static bool KeyboardMapCategoryDataContainsInRegistry(const input::Player& player, std::int32_t categoryId,
                                                          std::int32_t layoutId);
    static bool AreActionListsDifferent(const std::vector<std::int32_t>* a, const std::vector<std::int32_t>* b);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Migrate(const input::ControllerMap& saved);
    void FallBackToDefault(std::int32_t categoryId);

    input::Player* player = nullptr;
    std::vector<KeyRemapItem::Data> rows;
    PageButtons m_buttons;
};
