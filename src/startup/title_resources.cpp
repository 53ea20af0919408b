/*
 * Joins the path from the current title's values on each call and caches nothing, so a change of
 * title shows in the next path built.
 */
#include "src/startup/title_resources.h"


#include "platform/engine/ascii.h"
#include "src/core/enum_names.h"
#include "src/data/game_titles.h"

namespace TitleResources {

std::string Path(std::string_view folder, std::string_view baseName) {
    std::string path = EnumNames::Name(GameTitles::CurInterface());
    path += '/';
    path += folder;
    path += '/';
    path += baseName;
    path += engine::ToAsciiUpper(GameTitles::InterfaceShortName());
    return path;
}

}  // namespace TitleResources
