/*
 * Picks the prefix from the current interface on each call, so no choice is kept between calls.
 */
#include "src/weapons/template_name_prefix.h"

#include "src/data/game_data.h"

std::string_view TemplateNamePrefix() { return GameData::CurInterface() == Interface::Corvell ? "CL_" : ""; }

std::string PrefixedTemplateName(std::string_view name) {
    std::string prefixed(TemplateNamePrefix());
    prefixed += name;
    return prefixed;
}
