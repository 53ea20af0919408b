// Keeps the whole local profile (`ProfileInfo`, with its garage) for the life of the object and puts
// it back when it goes. The client keeps one profile for the run, and a server answer, a profile
// load or `LoadDefaults` writes only some of its members, so a test that lets them write leaves the
// next test of the process the profile it found only this way. The owned vehicles' states and the
// panels' slots are copied, not shared. Main thread.
#pragma once

#include <memory>

namespace kr_test {

class ProfileScope {
public:
    ProfileScope();
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

}  // namespace kr_test
