// `LabelLocalizationAgent`: keeps the text mesh or the text input's hint beside it in the current
// language: the text of its key (the object's name when the key is empty) with its one parameter,
// in the chosen case. It registers with `Localizer` while it lives, which calls `LocalizeLabel` on
// every language change. A behaviour on a label object; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/ui/font.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "src/core/cached_value.h"
#include "src/core/enum_names.h"

class LabelLocalizationAgent : public engine::Behaviour {
public:
    enum class Formatting : std::int32_t { None = 0, FirstUppercase = 1, AllUppercase = 2, AllLowercase = 3 };
    KR_ENUM_NAMES_IN_CLASS(Formatting, None, FirstUppercase, AllUppercase, AllLowercase)

    std::string key;
    // Placeholders are removed instead of filled.
    bool ignoreParameters = false;
    Formatting formating = Formatting::None;

    std::string Key() const;
    // The value of placeholder 0; the label is rebuilt when it changed (always on the first set).
    void SetParameter(std::string value);
    void LocalizeLabel();
    virtual std::string GetLocalizedString();
    // The font of the text mesh, else of the text input's label, else null.
    const ui::Font* GetFont() const;
    const std::string& LocString() const { return locString; }

    // Every "%%" followed by digits removed, then trimmed.
    static std::string DeleteParameters(std::string_view text);
    // Adds an agent to the descendant at `path` when it has none, with `key` when not empty.
    static void LocalizeTranformChild(engine::Transform* parent, std::string_view path, std::string_view key);

    void Awake() override;
    void OnDestroy() override;

private:
    std::string locString;
    std::string parameter;
    CachedValue<std::string> cachedParameter{std::string()};
    engine::Ref<ui::TextMesh> textMesh;
    engine::Ref<ui::TextInput> textInput;
    bool m_registered = false;
};
