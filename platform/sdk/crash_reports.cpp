#include "platform/sdk/crash_reports.h"

namespace sdk {
namespace {

CrashReports g_unavailable;
CrashReports* g_current = &g_unavailable;

}  // namespace

CrashReports& CrashReports::Current() { return *g_current; }

void CrashReports::SetCurrent(CrashReports* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
