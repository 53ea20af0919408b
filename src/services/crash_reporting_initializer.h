// `CrashReportingInitializer`: starts crash reporting when the project context is built, on its
// own object, for the run. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class CrashReportingInitializer : public engine::Behaviour {};
