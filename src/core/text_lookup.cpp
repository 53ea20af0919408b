#include "src/core/text_lookup.h"

namespace {

TextLookup::Function g_lookup = nullptr;

}  // namespace

void TextLookup::Install(Function lookup) { g_lookup = lookup; }

std::string TextLookup::GetText(std::string_view key) { return g_lookup ? g_lookup(key) : std::string(key); }
