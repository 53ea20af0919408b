/*
 * Hands the objects gathered by `Set` to the shared switching helper.
 */
#include "src/gui/widgets/objects_activity.h"

#include "src/core/misc_tools.h"

void ObjectsActivity::Apply(bool active) { MiscTools::SetObjectsActivity(m_live, active); }
