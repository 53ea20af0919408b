/*
 * Registers the asset type with the fields that its data fills in.
 */
#include "src/fx/audio/game_sound_data.h"

#include "platform/engine/component_registry.h"

KR_DATA_ASSET(GameSoundData, KR_FIELD(audioMixer), KR_FIELD(hangarData), KR_FIELD(battleData), KR_FIELD(voiceAMG),
              KR_FIELD(musicAMG), KR_FIELD(logUI), KR_FIELD(logVoice), KR_FIELD(log3d));
