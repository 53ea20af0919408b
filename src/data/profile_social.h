// `ProfileSocial`: the social settings' notice that the invite reward's availability changed.
// Installed through `UpwardLink` by the social settings only while the notice has a handler;
// without one the change is not announced. Main thread only.
#pragma once

class ProfileSocial {
public:
    virtual ~ProfileSocial() = default;

    virtual void LastInviteChanged() = 0;
};
