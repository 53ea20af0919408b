/*
 * Points callers at the borrowed installed page, or at a static default after null.
 */
#include "platform/sdk/web_page.h"

namespace sdk {
namespace {

WebPage g_absent;
WebPage* g_currentWebPage = &g_absent;

}  // namespace

WebPage& WebPage::Current() { return *g_currentWebPage; }

void WebPage::SetCurrent(WebPage* page) { g_currentWebPage = page != nullptr ? page : &g_absent; }

}  // namespace sdk
