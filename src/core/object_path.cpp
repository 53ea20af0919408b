/*
 * Registers the path record so its single text field can be stored.
 */
#include "src/core/object_path.h"

#include "platform/engine/component_registry.h"

KR_RECORD(ObjectPath, KR_FIELD(assetPath));
