/*
 * Loads the texts of one language, lays the server's overrides on top and hands the result to
 * labels, fonts and lookups. A load runs across frames in a fixed order: bundle asset, parsed
 * table, overrides, a frame's wait, then font, labels and the language-change event. Texts, agents
 * and font are process-wide and shared by the static methods, while the language belongs to the
 * one living service. Until a load has put its table in, lookups log an error and give an empty
 * string.
 */
#include "src/startup/localizer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/resources.h"
#include "platform/engine/locale.h"
#include "platform/engine/text_asset.h"
#include "platform/web/web_request.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/game_state_lookup.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localization_font_agent.h"
#include "src/startup/localization_overrides.h"

namespace {

using Language = Localizer::LocalizationLanguage;

Localizer* g_localizer = nullptr;
LocalizationTable g_texts;
// Stays true during a language change, so lookups go on answering while the next table is on its
// way.
bool g_loaded = false;
// Numbers the dictionary loads; only the newest one installs its table.
std::uint64_t g_generation = 0;
// Neither list owns its agents: each must be removed before it is destroyed, or the next round of
// calls reaches a dead pointer.
std::vector<LabelLocalizationAgent*> g_agents;
std::vector<LocalizationFontAgent*> g_fontAgents;
const ui::Font* g_currentFontData = nullptr;
std::string g_fontPath;

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// Core's texts, once the table is loaded.
class LocalizerTexts : public TextLookup {
public:
    std::string Text(std::string_view key) const override { return Localizer::GetText(key); }
} g_textLookup;

// One pass over the text: "%%" and the whole number after it, so "%%10" is parameter 10 (never
// parameter 1 and a "0"), a number without a parameter stays, and parameters are not scanned again.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> parameters) {
    // Numbers count from 0: with the parameters "a" and "b", "%%1 of %%10" becomes "b of %%10".
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t mark = text.find("%%", at);
        if (mark == std::string_view::npos) break;
        size_t end = mark + 2;
        size_t index = 0;
        bool big = false;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            index = index * 10 + static_cast<size_t>(text[end] - '0');
            // Once set, `big` stays set, so a long run of digits that overflows `index` cannot
            // wrap round to a valid parameter.
            big = big || index > parameters.size();
            ++end;
        }
        out.append(text.substr(at, mark - at));
        // A bare "%%" without digits fails the first test and is copied as it stands.
        if (end > mark + 2 && !big && index < parameters.size()) {
            out += parameters[index];
        } else {
            out.append(text.substr(mark, end - mark));
        }
        at = end;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

constexpr std::array<std::string_view, 14> kRussianCodes = {"kaz", "ukr", "bel", "uzb", "bak", "tat", "aze",
                                                            "tgk", "kir", "tuk", "arm", "hye", "mon", "rus"};

// Gives nothing for a code in neither table, "eng" among them; the caller then goes by the system
// language's name.
std::optional<Language> ByCode(std::string_view code) {
    if (std::find(kRussianCodes.begin(), kRussianCodes.end(), code) != kRussianCodes.end()) return Language::Russian;
    static constexpr std::pair<std::string_view, Language> kCodes[] = {
        {"ger", Language::German},   {"deu", Language::German},  {"fra", Language::French}, {"fre", Language::French},
        {"zho", Language::Chinese},  {"chi", Language::Chinese}, {"ita", Language::Italian}, {"spa", Language::Spanish},
        {"esl", Language::Spanish},  {"kor", Language::Korean},  {"vie", Language::Vietnamese}, {"jpn", Language::Japanese}};
    for (const auto& [known, language] : kCodes) {
        if (known == code) return language;
    }
    return std::nullopt;
}

}  // namespace

Localizer* Localizer::instance() { return g_localizer; }

// A key with an empty text counts as missing. Without parameters the text is returned with its
// placeholders untouched.
std::string Localizer::GetText(std::string_view key, std::span<const std::string> parameters) {
    if (!g_loaded) {
        engine::Debug::LogError(fmt::format("Localization is not loaded. Trying to get value for key '{0}'", key));
        return {};
    }
    const auto found = g_texts.find(key);
    if (found == g_texts.end() || found->second.empty()) {
        engine::Debug::LogError(fmt::format("Localization: key '{0}' not found.", key));
        return {};
    }
    if (parameters.empty()) return found->second;
    return FillPlaceholders(found->second, parameters);
}

// Logs nothing, unlike `GetText`. It is also true for a key whose text is empty, for which
// `GetText` reports an error.
bool Localizer::ContainsKey(std::string_view key) {
    if (g_localizer == nullptr || key.empty() || !g_loaded) return false;
    return g_texts.find(key) != g_texts.end();
}

bool Localizer::Loaded() { return g_loaded; }

Localizer::LocalizationLanguage Localizer::Language() { return g_localizer ? g_localizer->language : LocalizationLanguage::English; }

void Localizer::SetLanguage(LocalizationLanguage value) {
    if (g_localizer == nullptr) {
        engine::Debug::LogError("Localizer: the language is set before the service exists");
        return;
    }
    // `Undefined` is resolved after this comparison, so it starts a reload even when the default
    // turns out to be the current language.
    if (value == g_localizer->language) return;
    g_localizer->language = value == LocalizationLanguage::Undefined ? GetDefaultLanguage() : value;
    LoadDictionaryAsync_p();
}

// Tries the three-letter code first, then an enumerator named like the system language, then
// English. A failure while reading the code is logged and falls through to the name.
Localizer::LocalizationLanguage Localizer::GetDefaultLanguage() {
    try {
        if (std::optional<LocalizationLanguage> language = ByCode(engine::Locale::ThreeLetterLanguage())) return *language;
    } catch (const std::exception& error) {
        engine::Debug::Log(fmt::format("Can`t get default language: {0}", error.what()));
    }
    const std::string_view system = engine::Locale::SystemLanguageName();
    for (const auto& member : EnumNames::Members<LocalizationLanguage>()) {
        if (member.name == system) return member.value;
    }
    return LocalizationLanguage::English;
}

bool Localizer::IsAsianFont(LocalizationLanguage language) {
    return language == LocalizationLanguage::Chinese || language == LocalizationLanguage::Korean || language == LocalizationLanguage::Vietnamese ||
           language == LocalizationLanguage::Japanese;
}

std::string Localizer::LangToRemotePath(LocalizationLanguage language) {
    // The enumerator's number is the index, so the order here must follow the enum. Index 2 gives
    // "/translations/<stamp>/client.en.json"; a number past the end gives an empty code.
    static constexpr std::string_view kCodes[] = {"", "ru", "en", "de", "fr", "cn", "it", "es", "kr", "vn", "jp"};
    const auto index = static_cast<size_t>(language);
    const std::string_view code = index < std::size(kCodes) ? kCodes[index] : "";
    const std::string stamp = UpwardLink<LocalizationOverrides>::Get().Stamp();
    return "/translations/" + stamp + "/client." + std::string(code) + ".json";
}

// Takes the table by value, so a caller may pass `g_texts` itself, moved: its contents go out into
// the parameter and come back.
void Localizer::Load(LocalizationTable table) {
    g_texts = std::move(table);
    g_loaded = true;
    UpwardLink<TextLookup>::Install(&g_textLookup);
}

// Writes over the texts already in `g_texts`, so the language's own file must be in place first. A
// value that is not a string is stored as its JSON text, 5 as "5".
void Localizer::ApplyServerLocalization(const Json& overrides) {
    if (!overrides.is_object()) throw std::runtime_error("the overrides are not a JSON object");
    for (const auto& [key, value] : overrides.items()) {
        if (value.is_null()) throw std::runtime_error("the text of '" + key + "' is null");
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        std::replace(text.begin(), text.end(), '\\', '\n');
        g_texts[key] = TrimLocalizationText(text);
    }
}

const ui::Font* Localizer::CurrentFontData() { return g_currentFontData; }

void Localizer::AddLabelAgent(LabelLocalizationAgent* agent) {
    if (g_agents.capacity() == 0) g_agents.reserve(100);
    g_agents.push_back(agent);
    // An agent that arrives after the load is localized at once; earlier ones wait for
    // `InformAgents`.
    if (g_loaded) agent->LocalizeLabel();
}

void Localizer::RemoveLabelAgent(LabelLocalizationAgent* agent) { RemoveFrom(g_agents, agent); }

void Localizer::AddFontAgent(LocalizationFontAgent* agent) {
    if (g_fontAgents.capacity() == 0) g_fontAgents.reserve(100);
    g_fontAgents.push_back(agent);
    // The font may still be null here, as it is found a frame after the first table goes in; the
    // agent ignores null and gets the font from `InformFontAgents`.
    if (g_loaded) agent->SetFontData(g_currentFontData);
}

void Localizer::RemoveFontAgent(LocalizationFontAgent* agent) { RemoveFrom(g_fontAgents, agent); }

void Localizer::LoadFont(LocalizationLanguage language) {
    const bool asian = IsAsianFont(language);
    const std::string name = "fnt" + (asian ? EnumNames::Name(language) : std::string("Share"));
    // Languages outside the Asian four share "fntShare", so going from German to French keeps the
    // font, while Korean switches to "Common/Fonts/fntKorean".
    if (g_fontPath == name) return;
    const std::string folder = asian ? std::string("Common") : std::string(GameStateLookup::InterfaceName());
    const auto asset = engine::Resources::Load<engine::TextAsset>(folder + "/Fonts/" + name);
    std::string fontName = asset ? asset->text() : std::string();
    // The asset holds the font's name, not the font. For blank text the first search gives npos,
    // which erases everything, and npos + 1 in the next line wraps to 0, which is valid on an
    // empty string.
    fontName.erase(0, fontName.find_first_not_of(" \t\r\n"));
    fontName.erase(fontName.find_last_not_of(" \t\r\n") + 1);
    g_currentFontData = ui::Font::Find(fontName);
    InformFontAgents();
    engine::Resources::UnloadUnusedAssets();
    g_fontPath = name;
}

void Localizer::InformFontAgents() {
    for (size_t i = 0; i < g_fontAgents.size(); ++i) g_fontAgents[i]->SetFontData(g_currentFontData);
}

void Localizer::InformAgents() {
    // By index: an agent's label may add or remove agents.
    for (size_t i = 0; i < g_agents.size(); ++i) g_agents[i]->LocalizeLabel();
}

void Localizer::Awake() {
    g_agents.clear();
    if (g_localizer != nullptr) {
        Destroy(this);
        return;
    }
    g_localizer = this;
    // Texts already installed through `Load` are kept, and then neither the default language nor a
    // dictionary is fetched.
    if (!g_loaded) {
        language = GetDefaultLanguage();
        m_load = LoadDictionaryAsync();
    }
}

void Localizer::OnDestroy() {
    // A duplicate destroyed by `Awake` ends here too and must not take the living service's texts
    // with it.
    if (g_localizer != this) return;
    g_localizer = nullptr;
    // The texts are the service's: a later one loads its own.
    Unload();
}

void Localizer::Unload() {
    g_texts.clear();
    g_loaded = false;
    ++g_generation;  // a load still on its way is dropped
    // Takes out only this file's own lookup; one installed by other code stays.
    if (UpwardLink<TextLookup>::Installed() == &g_textLookup) UpwardLink<TextLookup>::Install(nullptr);
    // The font went with the resources it was found in; a later load finds its own.
    g_currentFontData = nullptr;
    g_fontPath.clear();
}

engine::Task<> Localizer::LoadDictionaryAsync_p() {
    if (g_localizer != nullptr) co_await g_localizer->LoadDictionaryAsync();
}

engine::Task<> Localizer::LoadDictionaryAsync() {
    // If load 4 is waiting when load 5 starts, 4 finds the number changed on waking and stops,
    // leaving the table to 5.
    const std::uint64_t generation = ++g_generation;
    const std::string name = EnumNames::Name(language);
    const std::shared_ptr<engine::TextAsset> asset =
        co_await AssetBundleManager::LoadAssetAsync<engine::TextAsset>("common/localization", name);
    // Thrown before `g_texts` is touched, so the texts in use remain.
    if (!asset) throw std::runtime_error("Localization: can't load the texts of " + name);
    if (generation != g_generation) co_return;  // a newer language load is under way
    LocalizationTable table = ParseLocalizationFile(asset->text(), name);
    // Has to be in `g_texts` before the next step, because `ApplyServerLocalization` writes its
    // entries there.
    g_texts = std::move(table);
    co_await LoadServerLocalization();
    if (generation != g_generation) co_return;
    Load(std::move(g_texts));
    co_await engine::NextFrame{};
    // Font first, then labels, then the event, so its listeners find both already switched.
    LoadFont(Language());
    InformAgents();
    EventInfo_SimpleEvent payload;
    Dispatcher::Send(EventId::OnLanguageChange, &payload, Dispatcher::EventTargetType::Local);
}

// Overrides are optional: no stamp, no address, a failed request or an unreadable answer ends this
// step without an exception from those checks, and the load goes on with the file's texts.
engine::Task<> Localizer::LoadServerLocalization() {
    const LocalizationOverrides& overrides = UpwardLink<LocalizationOverrides>::Get();
    if (overrides.Stamp().empty()) co_return;
    const LocalizationLanguage requested = Language();
    const std::optional<std::string> url = overrides.ServerUrl(LangToRemotePath(requested));
    if (!url) co_return;
    const std::shared_ptr<web::WebRequest> request = web::WebRequest::Get(*url);
    request->Send();
    co_await request;
    if (!request->error().empty()) co_return;
    try {
        // The language can change while the request is out; an answer for the former one must not
        // be mixed into the new table.
        if (Language() != requested) {
            engine::Debug::Log(fmt::format("Skip load localization for {0} becase lang was changed to {1}",
                                           EnumNames::Name(requested), EnumNames::Name(Language())));
            co_return;
        }
        engine::Debug::Log(fmt::format("Load localization for {0}", EnumNames::Name(requested)));
        ApplyServerLocalization(JsonText::Read(request->text()));
    } catch (const std::exception& error) {
        engine::Debug::LogError(fmt::format("Can't decode server localization, error: {0}", error.what()));
    }
}
