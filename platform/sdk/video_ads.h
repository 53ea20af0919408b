// `sdk::VideoAds`: the engine's video-ads network as the client uses it: set-up with a game id,
// named placements that are ready or not and are shown, and a listener told when a placement is
// ready, of errors, and how a shown placement finished. This build has no such network: the
// production form reports itself unsupported. A test installs `FakeVideoAds` through `SetCurrent`.
// Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class VideoAds {
public:
    enum class ShowResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPlacementReady(std::string_view placement) { (void)placement; }
        virtual void OnError(const std::string& message) { (void)message; }
        virtual void OnPlacementStarted(std::string_view placement) { (void)placement; }
        virtual void OnPlacementFinished(std::string_view placement, ShowResult result) {
            (void)placement;
            (void)result;
        }
    };

    virtual ~VideoAds() = default;

    virtual bool IsSupported() const { return false; }
    virtual void Initialize(std::string_view gameId) { (void)gameId; }
    virtual bool IsReady(std::string_view placement) const {
        (void)placement;
        return false;
    }
    virtual void Show(std::string_view placement) { (void)placement; }

    // The listener of every notice; null stops them.
    void SetListener(Listener* listener) { m_listener = listener; }
    Listener* listener() const { return m_listener; }

    // The installed network, the unsupported one by default; null restores it.
    static VideoAds& Current();
    static void SetCurrent(VideoAds* network);

private:
    Listener* m_listener = nullptr;
};

// Records the calls; the test plays the network's notices through `listener()`.
class FakeVideoAds : public VideoAds {
public:
    std::string gameId;
    std::set<std::string, std::less<>> ready;
    std::vector<std::string> shown;

    bool IsSupported() const override { return true; }
    void Initialize(std::string_view id) override { gameId = id; }
    bool IsReady(std::string_view placement) const override { return ready.contains(placement); }
    void Show(std::string_view placement) override { shown.emplace_back(placement); }
};

}  // namespace sdk
