/*
 * Converts a team's country record between its object, its fixed 10 bytes and a network value.
 * `Serialize` and `Deserialize` share the `Fields` list, and the padding and length checks around
 * it keep the size constant. `FromValue` accepts either an already decoded object or raw bytes,
 * which it sends through `Deserialize`.
 */
#include "src/battle/room_country_info.h"

#include <fmt/format.h>

#include "platform/net/custom_types.h"
#include "platform/net/reader.h"
#include "platform/net/writer.h"
#include "src/battle/match_maker.h"
#include "src/core/utf8.h"

// clang cannot construct the library's string in a constant expression, so gcc alone checks this.
#ifndef __clang__
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<RoomCountryInfo>() == 8);
#endif

bool RoomCountryInfo::DoesForCountry(std::string_view code) const {
    // Only the argument is corrected; `countryName` is compared as stored, so it must already hold
    // a corrected code.
    return IsShared() || MatchMaker::GetCorrectCountryForTeam(code) == countryName;
}

std::string RoomCountryInfo::ToString() const {
    return fmt::format("RoomCountryInfo (country='{0}', players={1})", countryName, players);
}

net::ByteArray RoomCountryInfo::Serialize(const RoomCountryInfo& info, std::string* error) {
    if (info.countryName.size() > kMaxCountryBytes) {
        if (error != nullptr) *error = fmt::format("country code '{0}' longer than 2 bytes", info.countryName);
        return {};
    }
    net::Writer writer;
    net::FieldWriter<> out(writer, net::ByteOrder::Big);
    Fields(out, info);
    net::ByteArray bytes = writer.Take();
    // `Fields` writes 8 bytes plus the code, and zeros fill the rest. "US" with 5 players gives 00
    // 00 00 05, 02 00 00 00, 55 53 and needs no padding; an empty code gets two zero bytes.
    bytes.resize(kBytes, 0);
    return bytes;
}

std::optional<RoomCountryInfo> RoomCountryInfo::Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto refuse = [error](std::string why) -> std::optional<RoomCountryInfo> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    // Checked first because the fields alone can end after 8 bytes, which would let a short,
    // unpadded record through.
    if (bytes.size() != kBytes) return refuse(fmt::format("{0} bytes instead of 10", bytes.size()));
    net::Reader reader(bytes);
    net::FieldReader<> in(reader, net::ByteOrder::Big);
    RoomCountryInfo info;
    Fields(in, info);
    // Ten bytes leave room for at most two: a longer count runs past the end and fails the read.
    if (!reader.Ok()) return refuse(reader.Error());
    const auto country = bytes.subspan(8, info.countryName.size());
    // If sanitizing changes the text, the bytes were not valid UTF-8, and the record is refused
    // rather than repaired.
    if (Utf8::Sanitize(country) != info.countryName) return refuse("countryName: not valid UTF-8");
    return info;
}

std::optional<RoomCountryInfo> RoomCountryInfo::FromValue(const net::Value& value) {
    if (auto object = value.GetCustom<RoomCountryInfo>()) return *object;
    const net::CustomValue* custom = value.Get<net::CustomValue>();
    // Bytes are decoded only for a matching type code with no object attached.
    if (custom == nullptr || custom->code != TYPE_CODE || custom->object) return std::nullopt;
    return Deserialize(custom->bytes);
}

net::Value RoomCountryInfo::ToValue() const { return net::CustomTypes::Make(*this); }
