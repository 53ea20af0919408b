/*
 * Turns a bonus record into network bytes and back, with both directions going through `Fields` so
 * that the fixed part keeps one layout.
 */
#include "src/weapons/bonus_info.h"

#include "platform/net/custom_types.h"

static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<BonusInfo>() == BonusInfo::kBytesWithoutPoint);

net::ByteArray BonusInfo::Serialize(const BonusInfo& info) {
    net::Writer writer;
    net::FieldWriter<> out(writer, net::ByteOrder::Big);
    Fields(out, info);
    // Indexes of 0 and below are not written, so they all read back as 0.
    if (info.pointIndex >= 1) out("pointIndex", info.pointIndex);
    return writer.Take();
}

std::optional<BonusInfo> BonusInfo::Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    net::Reader reader(bytes);
    net::FieldReader<> in(reader, net::ByteOrder::Big);
    BonusInfo info;
    Fields(in, info);
    // Only exactly 4 bytes left over are read as a point; with 16 bytes in total none remain and
    // `pointIndex` keeps its default 0.
    if (reader.Ok() && reader.Remaining() == sizeof(std::int32_t)) in("pointIndex", info.pointIndex);
    in.End();
    if (!reader.Ok()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return info;
}

void BonusInfo::RegisterNetType() {
    net::CustomTypes::RegisterRecord<BonusInfo>("BonusInfo");
}
