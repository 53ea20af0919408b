#include "src/startup/bundle_sizes.h"

#include <limits>
#include <string>

#include "platform/engine/json.h"

namespace BundleSizes {

std::int64_t Listed(const Json& sizes, std::string_view bundleName) {
    if (!sizes.is_object()) return 0;
    const auto entry = sizes.find(std::string(bundleName));
    if (entry == sizes.end() || !entry->is_object()) return 0;
    const auto size = entry->find("size");
    // An unsigned count past the signed range is no size either.
    if (size == entry->end() || !size->is_number_integer()) return 0;
    if (size->is_number_unsigned() && size->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return 0;
    const auto bytes = size->get<std::int64_t>();
    return bytes > 0 ? bytes : 0;
}

std::int64_t Add(std::int64_t total, std::int64_t size) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return size > kLargest - total ? kLargest : total + size;
}

}  // namespace BundleSizes
