/*
 * Takes GameData through ReceiveServerData with services that answer at once, then puts the
 * earlier services back.
 */
#include "tests/hangar/support/server_data_received.h"

#include <memory>

#include "platform/engine/json.h"
#include "src/core/upward_link.h"
#include "src/startup/startup_services_link.h"

namespace kr_test {

void MarkServerDataReceived(GameData& gameData, engine::Runtime& runtime) {
    struct MandatoryUpdate : StartupServicesLink {
        bool LocalizationLoaded() const override { return true; }
        std::shared_ptr<OptionsCall> PostOptionsLoad(const std::string&) override {
            // The call is returned already done, so no request is waited for.
            auto call = std::make_shared<OptionsCall>();
            call->done = true;
            call->data = Json{{"version", {{"version", "9.9.9"}, {"important", 1}, {"market", ""}}}};
            return call;
        }
    } update;
    StartupServices* installed = UpwardLink<StartupServices>::Installed();
    UpwardLink<StartupServices>::Install(&update);
    gameData.ReceiveServerData();
    runtime.RunFrames(10, 0.02f);
    // Restored only after the frames have used the answer, and before return, because update is a
    // local and the link would otherwise dangle.
    UpwardLink<StartupServices>::Install(installed);
}

}  // namespace kr_test
