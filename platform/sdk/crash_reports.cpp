/*
 * Routes callers to the installed service through a pointer that owns nothing, so a fake must be
 * uninstalled before it dies.
 */
#include "platform/sdk/crash_reports.h"

namespace sdk {
namespace {

CrashReports g_unavailableCrashReports;
CrashReports* g_currentCrashReports = &g_unavailableCrashReports;

}  // namespace

CrashReports& CrashReports::Current() { return *g_currentCrashReports; }

void CrashReports::SetCurrent(CrashReports* service) { g_currentCrashReports = service != nullptr ? service : &g_unavailableCrashReports; }

}  // namespace sdk
