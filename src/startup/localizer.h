// `Localizer`: texts by key in one language at a time. A language's table comes from its text file
// in the bundle "common/localization"; texts the game server publishes for the current
// localization stamp override it. Loads are numbered, so only the newest language's table is
// installed when several overlap. Its texts become core's `TextLookup` once loaded. One component
// on the persistent object; the text state is process-wide. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/task.h"
#include "platform/ui/font.h"
#include "src/core/enum_names.h"
#include "src/startup/localization_file.h"

class LabelLocalizationAgent;
class LocalizationFontAgent;

class Localizer : public engine::Behaviour {
public:
    enum class LocalizationLanguage : std::int32_t {
        Undefined = 0, Russian = 1, English = 2, German = 3, French = 4, Chinese = 5,
        Italian = 6, Spanish = 7, Korean = 8, Vietnamese = 9, Japanese = 10
    };
    KR_ENUM_NAMES_IN_CLASS(LocalizationLanguage, Undefined, Russian, English, German, French, Chinese, Italian, Spanish,
                           Korean, Vietnamese, Japanese)

    LocalizationLanguage language = LocalizationLanguage::English;

    static Localizer* instance();

    // The text of `key` with "%%0", "%%1", ... replaced by `parameters`; "" (logged) when not
    // loaded or the key is missing or empty.
    static std::string GetText(std::string_view key, std::span<const std::string> parameters = {});
    static bool ContainsKey(std::string_view key);
    static bool Loaded();
    static LocalizationLanguage Language();
    static void SetLanguage(LocalizationLanguage value);
    static LocalizationLanguage GetDefaultLanguage();
    static bool IsAsianFont(LocalizationLanguage language);
    static std::string LangToRemotePath(LocalizationLanguage language);

    // The font of the current language, or null.
    static const ui::Font* CurrentFontData();
    // Registered agents; once the texts are loaded a new one is served at once.
    static void AddLabelAgent(LabelLocalizationAgent* agent);
    static void RemoveLabelAgent(LabelLocalizationAgent* agent);
    static void AddFontAgent(LocalizationFontAgent* agent);
    static void RemoveFontAgent(LocalizationFontAgent* agent);
    // "fnt" and the language for the Asian languages, "fntShare" otherwise, read from the built-in
    // resources (a text naming the toolkit's font) unless it is the font already loaded.
    static void LoadFont(LocalizationLanguage language);
    static void InformFontAgents();
    static void InformAgents();

    // Installs a text table and marks the texts loaded (the core lookup included).
    static void Load(LocalizationTable table);
    // Forgets the texts and the font, as before the first load; the service does it when it goes.
    static void Unload();
    // Writes the members of a server override object into the current table.
    static void ApplyServerLocalization(const Json& overrides);

    engine::Task<> LoadDictionaryAsync();
    static engine::Task<> LoadServerLocalization();

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<> LoadDictionaryAsync_p();
    engine::Task<> m_load;
};
