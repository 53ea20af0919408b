/*
 * Writes to static pager state, so no pager instance is needed.
 */
#include "src/gui/pages/dynamic_pages_link.h"

#include <string>

#include "src/gui/pages/gui_pager.h"

void DynamicPagesLink::Disable(std::string_view pageName) { GUIPager::disabledDynamicPages.emplace(pageName); }
