#include "platform/sdk/web_page.h"

namespace sdk {
namespace {

WebPage g_absent;
WebPage* g_current = &g_absent;

}  // namespace

WebPage& WebPage::Current() { return *g_current; }

void WebPage::SetCurrent(WebPage* page) { g_current = page != nullptr ? page : &g_absent; }

}  // namespace sdk
