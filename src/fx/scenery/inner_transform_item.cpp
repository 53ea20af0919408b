/*
 * Lists the point's kind and transform as the record's stored fields.
 */
#include "src/fx/scenery/inner_transform_item.h"

#include "platform/engine/component_registry.h"

KR_RECORD(InnerTransformItem, KR_FIELD(transformType), KR_FIELD(transformValue));
