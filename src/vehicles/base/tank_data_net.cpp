#include <cmath>

#include <fmt/format.h>

#include "platform/net/reader.h"
#include "platform/net/writer.h"
#include "src/vehicles/base/tank_data.h"

namespace {

// One field list drives both directions, so the writer and the reader cannot drift apart.
template <class Io, class Data>
void Fields(Io& io, Data& d) {
    io.Int("playerId", d.playerId);
    io.Int("playerLevel", d.playerLevel);
    io.Text("playerName", d.playerName);
    io.Text("country", d.country);
    io.Int("maxArmor", d.maxArmor);
    io.Int("armor", d.armor);
    io.Int("attack", d.attack);
    io.Int("rocketAttack", d.rocketAttack);
    io.Float("speed", d.speed);
    io.Float("rof", d.rof);
    io.Float("ircmRof", d.ircmRof);
    io.Flag("newbie", d.newbie);
    io.Platform("socialPlatform", d.socialPlatform);
    io.Int("regeneration", d.regeneration);
    io.Int("shield", d.shield);
    io.Float("takenDamageRatio", d.takenDamageRatio);
    io.Text("socialUID", d.socialUID);
    io.Int("patternId", d.patternId);
    io.Int("teamId", d.teamId);
    io.Int("decalId", d.decalId);
    io.Flag("hideMyFlag", d.hideMyFlag);
    io.Int("profileId", d.profileId);
    io.Flag("vip", d.vip);
    io.Text("clanName", d.clanName);
}

struct Out {
    net::Writer& w;
    void Int(const char*, std::int32_t v) { w.WriteI32(v); }
    void Float(const char*, float v) { w.WriteF32(v); }
    void Flag(const char*, bool v) { w.WriteI32(v ? 1 : 0); }
    void Platform(const char*, SocialPlatform v) { w.WriteI32(static_cast<std::int32_t>(v)); }
    void Text(const char*, const std::string& v) { w.WriteString(v); }
};

struct In {
    net::Reader& r;
    void Int(const char* name, std::int32_t& v) {
        v = r.ReadI32();
        Check(name);
    }
    void Float(const char* name, float& v) {
        v = r.ReadF32();
        if (r.Ok() && !std::isfinite(v)) r.Fail("not a finite number");
        Check(name);
    }
    void Flag(const char* name, bool& v) {
        v = r.ReadI32() == 1;
        Check(name);
    }
    void Platform(const char* name, SocialPlatform& v) {
        v = static_cast<SocialPlatform>(r.ReadI32());
        Check(name);
    }
    void Text(const char* name, std::string& v) {
        const std::int32_t count = r.ReadI32();
        if (r.Ok() && (count < 0 || count > TankData::kMaxStringBytes)) r.Fail("byte count out of range");
        const auto bytes = r.ReadBytes(r.Ok() ? static_cast<std::size_t>(count) : 0);
        v.assign(bytes.begin(), bytes.end());
        Check(name);
    }
    void Check(const char* name) {
        if (!r.Ok() && failed == nullptr) failed = name;
    }
    const char* failed = nullptr;
};

}  // namespace

net::ByteArray TankData::Serialize(const TankData& data) {
    net::Writer writer;
    Out out{writer};
    Fields(out, data);
    return writer.Take();
}

std::optional<TankData> TankData::Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    net::Reader reader(bytes);
    In in{reader};
    TankData data;
    Fields(in, data);
    if (!reader.Ok()) {
        if (error != nullptr) *error = fmt::format("{0}: {1}", in.failed, reader.Error());
        return std::nullopt;
    }
    return data;
}
