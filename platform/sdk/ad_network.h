// `sdk::AdNetwork`: the advertising network as the client uses it: interstitials and rewarded
// videos at a location, cached ahead of showing, the player's custom id, the personal-data consent,
// and ten notices through the `Listener`. This build has no such network: the production form is
// unavailable and caches, shows and reports nothing. A test installs `FakeAdNetwork` through
// `SetCurrent`. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class AdNetwork {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInterstitialFailedToLoad(const std::string& error) { (void)error; }
        // True lets the network display it.
        virtual bool OnInterstitialWillDisplay() { return true; }
        virtual void OnInterstitialClicked() {}
        virtual void OnInterstitialDismissed() {}
        virtual void OnRewardedVideoCached() {}
        virtual bool OnRewardedVideoWillDisplay() { return true; }
        virtual void OnRewardedVideoClosed() {}
        virtual void OnRewardedVideoDismissed() {}
        virtual void OnRewardedVideoFailedToLoad() {}
        virtual void OnRewardedVideoCompleted() {}
    };

    virtual ~AdNetwork() = default;

    virtual bool IsAvailable() const { return false; }
    virtual std::string DefaultLocation() const { return "Default"; }
    // Whether the player allowed behavioural use of personal data.
    virtual void SetPersonalDataConsent(bool consents) { (void)consents; }
    virtual void SetAutoCacheAds(bool on) { (void)on; }
    virtual void SetCustomId(std::string_view id) { (void)id; }
    virtual bool HasInterstitial(std::string_view location) const {
        (void)location;
        return false;
    }
    virtual void CacheInterstitial(std::string_view location) { (void)location; }
    virtual void ShowInterstitial(std::string_view location) { (void)location; }
    virtual bool HasRewardedVideo(std::string_view location) const {
        (void)location;
        return false;
    }
    virtual void CacheRewardedVideo(std::string_view location) { (void)location; }
    virtual void ShowRewardedVideo(std::string_view location) { (void)location; }

    // The listener of every notice; null stops them.
    void SetListener(Listener* listener) { m_listener = listener; }
    Listener* listener() const { return m_listener; }

    // The installed network, the unavailable one by default; null restores it.
    static AdNetwork& Current();
    static void SetCurrent(AdNetwork* network);

private:
    Listener* m_listener = nullptr;
};

// Records the calls; the test plays the network's notices through `listener()`.
class FakeAdNetwork : public AdNetwork {
public:
    std::vector<std::string> calls;
    bool interstitialCached = false;
    bool rewardedVideoCached = false;
    bool consents = false;

    bool IsAvailable() const override { return true; }
    void SetPersonalDataConsent(bool value) override { consents = value; }
    void SetAutoCacheAds(bool on) override { calls.push_back(on ? "autocache on" : "autocache off"); }
    void SetCustomId(std::string_view id) override { calls.push_back("id " + std::string(id)); }
    bool HasInterstitial(std::string_view) const override { return interstitialCached; }
    void CacheInterstitial(std::string_view location) override { calls.push_back("cache interstitial " + std::string(location)); }
    void ShowInterstitial(std::string_view location) override { calls.push_back("show interstitial " + std::string(location)); }
    bool HasRewardedVideo(std::string_view) const override { return rewardedVideoCached; }
    void CacheRewardedVideo(std::string_view location) override { calls.push_back("cache video " + std::string(location)); }
    void ShowRewardedVideo(std::string_view location) override { calls.push_back("show video " + std::string(location)); }
};

}  // namespace sdk
