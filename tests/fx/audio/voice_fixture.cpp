/*
 * Sets up and takes down the scene of the voice tests. The constructor installs the battle and the
 * senders, then a dispatcher, the language and last the voice table; the destructor clears both
 * links, which point at members of the fixture.
 */
#include "tests/fx/audio/voice_fixture.h"

#include <string>

#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"

namespace kr_test {

VoiceTest::VoiceTest() {
    UpwardLink<AudioGame>::Install(&battle);
    UpwardLink<TravellingEventSenders>::Install(&senders);
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    ProfileInfo::languageIndex = kEnglish;
    MakeManager();
}

VoiceTest::~VoiceTest() {
    UpwardLink<TravellingEventSenders>::Install(nullptr);
    UpwardLink<AudioGame>::Install(nullptr);
}

VoiceManager* VoiceTest::MakeManager() {
    engine::GameObject* object = engine::GameObject::Create("VoiceManagerBattleUG_English");
    // The object is switched on only after `locales` is filled, so the table never goes live
    // empty.
    object->SetActive(false);
    manager = object->AddComponent<VoiceManager>();
    VoiceLocale locale;
    locale.language = kEnglish;
    for (const auto& member : EnumNames::Members<VoiceEventKey>()) {
        VoiceClip row;
        row.eventKey = member.value;
        row.variantSounds = {Clip(std::to_string(static_cast<std::int32_t>(member.value)).c_str(), 2.0f)};
        locale.clips.push_back(row);
    }
    manager->locales = {locale};
    object->SetActive(true);
    return manager;
}

std::vector<std::int32_t> VoiceTest::Asked() {
    std::vector<std::int32_t> keys;
    for (const auto& member : EnumNames::Members<VoiceEventKey>()) {
        VoiceClip& row = Row(member.value);
        if (row.currentSound == nullptr) continue;
        keys.push_back(static_cast<std::int32_t>(member.value));
        // Clearing the sound marks the row as reported: a second call with no request in between
        // returns an empty list.
        row.currentSound = nullptr;
    }
    return keys;
}

}  // namespace kr_test
