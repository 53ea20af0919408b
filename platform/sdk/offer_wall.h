// `sdk::OfferWall`: the offer-wall service as the client uses it: its keys, a debug switch,
// connecting (again without a key after a failure), the player's user id, and named placements
// whose content is requested, checked for readiness and shown. Answers come through the
// `Listener`. This build has no such service: the production form answers every connection with
// the failure "unavailable". A test installs `FakeOfferWall` through `SetCurrent`. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class OfferWall {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConnected() {}
        virtual void OnConnectFailed(const std::string& error) { (void)error; }
        virtual void OnUserIdSet(bool succeeded) { (void)succeeded; }
        virtual void OnContentReady(std::string_view placement) { (void)placement; }
        virtual void OnContentShown(std::string_view placement) { (void)placement; }
    };

    virtual ~OfferWall() = default;

    virtual void Configure(std::string_view androidSdkKey, std::string_view androidPushKey, std::string_view iosSdkKey) {
        (void)androidSdkKey;
        (void)androidPushKey;
        (void)iosSdkKey;
    }
    virtual void SetDebugLogging(bool on) { (void)on; }
    // The listener of every answer; null stops them.
    void SetListener(Listener* listener) { m_listener = listener; }
    virtual bool IsConnected() const { return false; }
    // An empty key connects again with the last one.
    virtual void Connect(std::string_view sdkKey) {
        (void)sdkKey;
        if (m_listener != nullptr) m_listener->OnConnectFailed("unavailable");
    }
    virtual void SetUserId(std::string_view userId) { (void)userId; }
    virtual void RequestContent(std::string_view placement) { (void)placement; }
    virtual bool IsContentReady(std::string_view placement) const {
        (void)placement;
        return false;
    }
    virtual void ShowContent(std::string_view placement) { (void)placement; }

    // The installed service, the unavailable one by default; null restores it.
    static OfferWall& Current();
    static void SetCurrent(OfferWall* service);

protected:
    Listener* listener() const { return m_listener; }

private:
    Listener* m_listener = nullptr;
};

// Records the calls; the test plays the service's answers through `listener()`.
class FakeOfferWall : public OfferWall {
public:
    std::vector<std::string> calls;
    bool connected = false;
    bool contentReady = false;

    using OfferWall::listener;
    void Configure(std::string_view androidSdkKey, std::string_view, std::string_view) override {
        calls.push_back("configure " + std::string(androidSdkKey));
    }
    bool IsConnected() const override { return connected; }
    void Connect(std::string_view sdkKey) override { calls.push_back("connect " + std::string(sdkKey)); }
    void SetUserId(std::string_view userId) override { calls.push_back("user " + std::string(userId)); }
    void RequestContent(std::string_view placement) override { calls.push_back("request " + std::string(placement)); }
    bool IsContentReady(std::string_view) const override { return contentReady; }
    void ShowContent(std::string_view placement) override { calls.push_back("show " + std::string(placement)); }
};

}  // namespace sdk
