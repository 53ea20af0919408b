/*
 * Asks the link anew at each call, so a newly installed lookup answers at once.
 */
#include "src/core/text_lookup.h"

#include "src/core/upward_link.h"

std::string TextLookup::GetText(std::string_view key) { return UpwardLink<TextLookup>::Get().Text(key); }
