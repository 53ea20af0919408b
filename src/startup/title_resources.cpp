#include "src/startup/title_resources.h"

#include <cctype>

#include "src/core/enum_names.h"
#include "src/data/game_titles.h"

namespace TitleResources {

std::string Path(std::string_view folder, std::string_view baseName) {
    std::string path = EnumNames::Name(GameTitles::CurInterface());
    path += '/';
    path += folder;
    path += '/';
    path += baseName;
    for (const char c : GameTitles::InterfaceShortName()) path += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return path;
}

}  // namespace TitleResources
