// `HangarShadowPlanes`: what a shadow plane asks of the hangar (`HangarController`), whose
// vehicle models may keep their flat shadows at every quality level. Installed through
// `UpwardLink`; without it the hangar forces nothing. Main thread only.
#pragma once

class HangarShadowPlanes {
public:
    virtual ~HangarShadowPlanes() = default;
    // `HangarController.forceShadowPlaneShow`.
    virtual bool ForceShadowPlaneShow() const { return false; }
};
