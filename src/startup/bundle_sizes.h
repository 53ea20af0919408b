// `BundleSizes`: the content host's size manifest, a JSON object of bundle name to {"size": bytes},
// as the bundle downloader reads it to check local bundles and to estimate a download. The document
// comes from outside: a listed size that is no byte count reads as none, and summing sizes never
// overflows. Plain functions; any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/json_fwd.h"

namespace BundleSizes {

// The bytes `sizes` lists for `bundleName`; 0 when it lists none, or a negative or non-integer one.
std::int64_t Listed(const Json& sizes, std::string_view bundleName);
// `total` plus `size` (both at least 0), held at the largest count instead of overflowing.
std::int64_t Add(std::int64_t total, std::int64_t size);

}  // namespace BundleSizes
