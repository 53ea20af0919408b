#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "src/vehicles/base/tank_data.h"

#include "src/core/utf8.h"

// clang cannot construct the library's string in a constant expression, so gcc alone checks this.
#ifndef __clang__
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<TankData>() == TankData::kFixedBytes);
#endif

namespace {

// What the field list cannot say: texts are bounded and numbers finite.
void CheckValues(net::Reader& reader, const TankData& d) {
    const std::pair<const char*, const std::string*> texts[] = {
        {"playerName", &d.playerName}, {"country", &d.country}, {"socialUID", &d.socialUID}, {"clanName", &d.clanName}};
    for (const auto& [name, text] : texts) {
        if (reader.Ok() && text->size() > static_cast<std::size_t>(TankData::kMaxStringBytes)) {
            reader.Fail("text longer than 4 KiB");
            reader.NameFailedField(name);
        }
    }
    const std::pair<const char*, float> numbers[] = {
        {"speed", d.speed}, {"rof", d.rof}, {"ircmRof", d.ircmRof}, {"takenDamageRatio", d.takenDamageRatio}};
    for (const auto& [name, number] : numbers) {
        if (reader.Ok() && !std::isfinite(number)) {
            reader.Fail("not a finite number");
            reader.NameFailedField(name);
        }
    }
}

}  // namespace

net::ByteArray TankData::Serialize(const TankData& data) {
    net::Writer writer;
    net::FieldWriter<> out(writer, net::ByteOrder::Big);
    Fields(out, data);
    return writer.Take();
}

std::optional<TankData> TankData::Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    net::Reader reader(bytes);
    net::FieldReader<> in(reader, net::ByteOrder::Big);
    TankData data;
    Fields(in, data);
    CheckValues(reader, data);
    if (!reader.Ok()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    // Names come from other players' clients: a malformed sequence reads as U+FFFD, never as raw bytes.
    for (std::string* text : {&data.playerName, &data.country, &data.socialUID, &data.clanName})
        *text = Utf8::Sanitize(
            std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
    return data;
}
