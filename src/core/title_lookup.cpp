/*
 * Reads the link at each call, so the answer follows the implementation installed then.
 */
#include "src/core/title_lookup.h"

#include "src/core/upward_link.h"

std::int32_t TitleLookup::CurInterface() { return UpwardLink<TitleLookup>::Get().Interface(); }
