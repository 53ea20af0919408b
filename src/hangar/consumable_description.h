// `ConsumableDescription`: the text a consumable row shows for a catalogue consumable: its effects'
// lines under the localized "ConsumableName_<id>" text when the localization has one, else the
// record's name. Stateless; main thread (it reads the localization).
#pragma once

#include <string>

class ConsumableInfo;

namespace ConsumableDescription {

// `ConsumableInfo.LocalizedDescription`.
std::string LocalizedDescription(const ConsumableInfo& info);

}  // namespace ConsumableDescription
