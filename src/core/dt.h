// `DT`: the log front of the subsystems. A message is a format text with numbered placeholders
// ("{0}", "{1}") and its arguments; it goes to the engine's log at its level (with the name of a
// scene object as its context when one is given), or to the on-screen `DebugPanel` where the
// build routes logging there. `DT1` to `DT6` write only while their channel passes the filter of
// `debugsEnabled`, and a stopped message is not formatted at all. Static; main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace engine {
class Object;
}

class DT {
public:
    // Element 0 is the filter: while it is set, channel n writes only when element n is set.
    inline static std::array<bool, 7> debugsEnabled = {true, false, false, true, false, false, false};
    // A build switch: every message goes to the debug panel instead of the engine's log.
    inline static bool useDebugPanelForLogging = false;

    template <class... A>
    static void Log(std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Log, nullptr, Format(messageText, parameters...));
    }
    template <class... A>
    static void Log(const engine::Object* context, std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Log, context, Format(messageText, parameters...));
    }
    template <class... A>
    static void LogWarning(std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Warning, nullptr, Format(messageText, parameters...));
    }
    template <class... A>
    static void LogWarning(const engine::Object* context, std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Warning, context, Format(messageText, parameters...));
    }
    template <class... A>
    static void LogError(std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Error, nullptr, Format(messageText, parameters...));
    }
    template <class... A>
    static void LogError(const engine::Object* context, std::string_view messageText, const A&... parameters) {
        Write(engine::LogLevel::Error, context, Format(messageText, parameters...));
    }

    // As the operation of the same level, when `channel` passes the filter.
    template <class... A>
    static void CheckLog(int channel, const A&... arguments) {
        if (Passes(channel)) Log(arguments...);
    }
    template <class... A>
    static void CheckLogWarning(int channel, const A&... arguments) {
        if (Passes(channel)) LogWarning(arguments...);
    }
    template <class... A>
    static void CheckLogError(int channel, const A&... arguments) {
        if (Passes(channel)) LogError(arguments...);
    }

    static bool Passes(int channel);

private:
    // A text whose placeholders do not fit its arguments is written as it stands, with one error.
    template <class... A>
    static std::string Format(std::string_view messageText, const A&... parameters) {
        if constexpr (sizeof...(A) == 0) {
            return std::string(messageText);
        } else {
            try {
                return fmt::vformat(messageText, fmt::make_format_args(parameters...));
            } catch (const fmt::format_error& error) {
                FormatFailed(messageText, error.what());
                return std::string(messageText);
            }
        }
    }
    static void FormatFailed(std::string_view messageText, std::string_view reason);
    static void Write(engine::LogLevel level, const engine::Object* context, const std::string& message);
};

// The numbered channels: `DT3::Log(...)` writes as `DT::CheckLog(3, ...)`.
template <int Channel>
struct DTChannel {
    static constexpr int ID = Channel;

    template <class... A>
    static void Log(const A&... arguments) {
        DT::CheckLog(ID, arguments...);
    }
    template <class... A>
    static void LogWarning(const A&... arguments) {
        DT::CheckLogWarning(ID, arguments...);
    }
    template <class... A>
    static void LogError(const A&... arguments) {
        DT::CheckLogError(ID, arguments...);
    }
};

using DT1 = DTChannel<1>;
using DT2 = DTChannel<2>;
using DT4 = DTChannel<4>;
using DT5 = DTChannel<5>;
using DT6 = DTChannel<6>;

struct DT3 : DTChannel<3> {
    // The text in the engine log's colour markup, as a channel-3 message.
    template <class... A>
    static void LogColored(std::string_view messageText, std::string_view color, const A&... parameters) {
        Log("<color=" + std::string(color) + ">" + std::string(messageText) + "</color>", parameters...);
    }
};
