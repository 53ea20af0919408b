#include "src/core/title_lookup.h"

namespace {

TitleLookup::Function g_lookup = nullptr;

}  // namespace

void TitleLookup::Install(Function lookup) { g_lookup = lookup; }

std::int32_t TitleLookup::CurInterface() { return g_lookup ? g_lookup() : kBuildInterface; }
