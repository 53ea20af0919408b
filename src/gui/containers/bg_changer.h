// `Kroval::BgChanger`: switches a list item's background between colour variants, each a group of
// objects (frames, glows, plates): choosing one turns every other group off and that one on.
// `none` keeps the current variant. A component of the item template; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/data/records/bg_type.h"

namespace Kroval {

struct BgTypePair {
    BgType bgType = BgType::none;
    std::vector<engine::Ref<engine::GameObject>> bgComponents;
};

class BgChanger : public engine::Behaviour {
public:
    std::vector<BgTypePair> bgTypeList;

    // Builds the variants once; later calls do nothing.
    void Init();
    void SetBg(BgType type);

private:
    bool m_isInited = false;
    std::map<BgType, BgTypePair> m_bgTypeDic;
};

}  // namespace Kroval
