/*
 * Converts a held seat to and from its network bytes. Both directions run through the shared
 * `Fields` list, so the order of writing and reading cannot drift apart.
 */
#include "src/battle/player_disconnect_info.h"

#include "platform/net/custom_types.h"

namespace Disconnect {

// Three fields of 4 bytes make 12; changing a field's size stops the build here.
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<PlayerDisconnectInfo>() == PlayerDisconnectInfo::kBytes);

net::ByteArray PlayerDisconnectInfo::Serialize(const PlayerDisconnectInfo& info) {
    net::Writer writer;
    net::FieldWriter<> out(writer, net::ByteOrder::Big);
    Fields(out, info);
    return writer.Take();
}

std::optional<PlayerDisconnectInfo> PlayerDisconnectInfo::Deserialize(std::span<const std::uint8_t> bytes,
                                                                      std::string* error) {
    net::Reader reader(bytes);
    net::FieldReader<> in(reader, net::ByteOrder::Big);
    PlayerDisconnectInfo info;
    Fields(in, info);
    // The reader keeps its failure until all fields are done, so a partly filled record is
    // discarded here.
    if (!reader.Ok()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return info;
}

void PlayerDisconnectInfo::RegisterNetType() {
    net::CustomTypes::RegisterRecord<PlayerDisconnectInfo>("PlayerDisconnectInfo");
}

}  // namespace Disconnect
