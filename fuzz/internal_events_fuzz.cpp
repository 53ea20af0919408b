// The contents of the package's own room events (remote calls, instantiation, destruction, the
// observed stream) as a peer sends them: any value decoded from the wire, read as each kind; what
// reads must make a content that reads again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/net/internal_events.h"
#include "platform/net/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto content = net::DecodeValue(std::span(data, size));
    if (!content) return 0;
    if (const auto rpc = net::ReadRpcContent(*content)) kr_fuzz::Check(net::ReadRpcContent(net::MakeRpcContent(*rpc)).has_value());
    if (const auto made = net::ReadInstantiateContent(*content))
        kr_fuzz::Check(net::ReadInstantiateContent(net::MakeInstantiateContent(*made)).has_value());
    if (const auto viewId = net::ReadDestroyContent(*content))
        kr_fuzz::Check(net::ReadDestroyContent(net::MakeDestroyContent(*viewId)) == viewId);
    if (const auto state = net::ReadStreamContent(*content))
        kr_fuzz::Check(net::ReadStreamContent(net::MakeStreamContent(*state)).has_value());
    return 0;
}
