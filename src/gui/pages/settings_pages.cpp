/*
 * Registers the record's two references as stored fields; it has no behaviour.
 */
#include "src/gui/pages/settings_pages.h"

#include "platform/engine/component_registry.h"

KR_RECORD(SettingsPages, KR_FIELD(SettingsPage), KR_FIELD(SettingsPageBtn));
