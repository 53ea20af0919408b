/*
 * Declares the fields of the league cup colour records by name.
 */
#include "src/progression/leagues_settings.h"

#include "platform/engine/component_registry.h"

KR_RECORD(KR::Models::Leagues::LeagueCupColor, KR_FIELD(league), KR_FIELD(color));
KR_RECORD(KR::Models::Leagues::Settings, KR_FIELD(colors));
