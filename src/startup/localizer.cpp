#include "src/startup/localizer.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/text_lookup.h"

namespace {

std::map<std::string, std::string, std::less<>> g_texts;
bool g_loaded = false;

std::string Lookup(std::string_view key) { return Localizer::GetText(key); }

}  // namespace

void Localizer::Load(std::map<std::string, std::string, std::less<>> texts) {
    g_texts = std::move(texts);
    g_loaded = true;
    TextLookup::Install(Lookup);
}

bool Localizer::Loaded() { return g_loaded; }

bool Localizer::ContainsKey(std::string_view key) { return g_texts.find(key) != g_texts.end(); }

std::string Localizer::GetText(std::string_view key, std::span<const std::string> parameters) {
    const auto found = g_texts.find(key);
    if (found == g_texts.end()) {
        engine::Debug::LogError(fmt::format("Localizer: no text for the key '{0}'", key));
        return std::string(key);
    }
    if (parameters.empty()) return found->second;
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const auto& parameter : parameters) args.push_back(parameter);
    try {
        return fmt::vformat(found->second, args);
    } catch (const fmt::format_error& failure) {
        engine::Debug::LogError(fmt::format("Localizer: the text of '{0}' does not format: {1}", key, failure.what()));
        return found->second;
    }
}
