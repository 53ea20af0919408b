// `sdk::FacebookStore`: the Windows-store Facebook SDK as the client uses it: whether it is there
// and the application id of its settings. This build has none: the production form reports itself
// unavailable. A test installs `FakeFacebookStore` through `SetCurrent`.
#pragma once

#include <string>

namespace sdk {

class FacebookStore {
public:
    virtual ~FacebookStore() = default;

    virtual bool Available() const { return false; }
    virtual std::string AppId() const { return {}; }

    // The installed SDK, the unavailable one by default; null restores it.
    static FacebookStore& Current();
    static void SetCurrent(FacebookStore* store);
};

class FakeFacebookStore : public FacebookStore {
public:
    bool Available() const override { return true; }
    std::string AppId() const override { return appId; }

    std::string appId = "store-fb-app";
};

}  // namespace sdk
