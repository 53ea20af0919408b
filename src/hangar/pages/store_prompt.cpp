/*
 * Turns both colours into markup and passes them with the running title's name to the localizer.
 */
#include "src/hangar/pages/store_prompt.h"

#include "src/core/enum_names.h"
#include "src/core/help_tools.h"
#include "src/data/game_titles.h"
#include "src/startup/localizer.h"

namespace {

constexpr std::string_view kStorePromptColorPrefix = "^C";

}  // namespace

std::string StorePrompt::DisplayName() { return std::string(EnumNames::Name(GameTitles::CurInterface())); }

std::string StorePrompt::Text(std::string_view key, engine::Color textColor, engine::Color gameNameColor) {
    const std::string text = HelpTools::ToSpriteColorFormatString(textColor, kStorePromptColorPrefix);
    // The order is fixed by the localized texts. The text colour comes twice so that a text can
    // return to it after the game name.
    const std::string parameters[] = {text, HelpTools::ToSpriteColorFormatString(gameNameColor, kStorePromptColorPrefix),
                                      DisplayName(), text};
    return Localizer::GetText(key, parameters);
}
