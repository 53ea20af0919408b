/*
 * Copies the page name into a string and makes that page the pager's active one.
 */
#include "src/installers/page_opener_link.h"

#include <string>

#include "src/gui/pages/gui_pager.h"

void PageOpenerLink::OpenPage(std::string_view page) { GUIPager::SetActivePage(std::string(page), true); }
