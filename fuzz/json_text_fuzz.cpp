// The one JSON reader and writer: whatever reads must write a text that reads again into a tree
// that writes the same text (the first write may replace invalid UTF-8, so trees are compared as
// written).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto tree = JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree) return 0;
    const std::string text = JsonText::Write(*tree);
    const auto again = JsonText::Parse(text);
    kr_fuzz::Check(again && JsonText::Write(*again) == text);
    return 0;
}
