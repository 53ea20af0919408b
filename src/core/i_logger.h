// `KR::ILogger`: the logger of one named log channel, obtained from the container by the channel's
// name. The `Is...Enabled` answers say whether a line of that level would be written; the forms
// with arguments expand a "{0}" format only when it would. Implementations are main-thread only.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace KR {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual bool IsVerboseEnabled() const = 0;
    virtual bool IsLogEnabled() const = 0;
    virtual bool IsWarningEnabled() const = 0;
    virtual bool IsErrorEnabled() const = 0;

    virtual void Verbose(std::string_view message) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;

    template <class... Args>
        requires(sizeof...(Args) > 0)
    void Verbose(std::string_view format, const Args&... args) {
        if (IsVerboseEnabled()) Verbose(Expand(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    void Log(std::string_view format, const Args&... args) {
        if (IsLogEnabled()) Log(Expand(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    void Warning(std::string_view format, const Args&... args) {
        if (IsWarningEnabled()) Warning(Expand(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    void Error(std::string_view format, const Args&... args) {
        if (IsErrorEnabled()) Error(Expand(format, fmt::make_format_args(args...)));
    }

private:
    // A format that does not match its arguments is written as it stands.
    static std::string Expand(std::string_view format, fmt::format_args args) {
        try {
            return fmt::vformat(format, args);
        } catch (const fmt::format_error&) {
            return std::string(format);
        }
    }
};

}  // namespace KR
