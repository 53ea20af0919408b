/*
 * Checks that one call of LinksInstaller::Install fills the links and that a second call changes
 * none of them. A helper takes a snapshot of the installed pointers; the test looks for nulls in
 * it, checks the concrete class behind several links, then installs again and compares a new
 * snapshot with the first. The links are global to the process, so the snapshot shows whatever was
 * installed last.
 */
#include "src/installers/links_installer.h"

#include <gtest/gtest.h>

#include <array>

#include "src/battle/profile_balance_log.h"
#include "src/core/game_data_link.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/gui_camera_source.h"
#include "src/data/offer_record_makers.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_language.h"
#include "src/data/profile_server.h"
#include "src/data/startup_services.h"
#include "src/gui/pages/loading_overlay_link.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/hangar/hangar_link.h"
#include "src/server/profile_server_link.h"
#include "src/services/play_service_wrapper.h"
#include "src/startup/hangar_entry.h"
#include "src/startup/localizer_profile_link.h"
#include "src/startup/startup_services_link.h"

namespace {

// The links have unrelated types. Turning each pointer into const void* lets them share one array,
// which can then be compared as a whole.
std::array<const void*, 12> InstalledLinks() {
    return {UpwardLink<GameDataLink>::Installed(),     UpwardLink<TitleLookup>::Installed(),
            UpwardLink<ProfileServer>::Installed(),    UpwardLink<StartupServices>::Installed(),
            UpwardLink<ProfileLanguage>::Installed(),  UpwardLink<HangarEntry>::Installed(),
            UpwardLink<ProfileHangar>::Installed(),    UpwardLink<OfferRecordMakers>::Installed(),
            UpwardLink<PagerHangarLink>::Installed(),  UpwardLink<LoadingOverlayLink>::Installed(),
            UpwardLink<LoadingGuiCameras>::Installed(),
            UpwardLink<HangarGuiCameras>::Installed()};
}

TEST(LinksInstallerTest, EveryLinkOfThisBuildGetsItsImplementationOnceForAll) {
    LinksInstaller::Install();
    const auto first = InstalledLinks();
    for (const void* link : first) EXPECT_NE(link, nullptr);
    // dynamic_cast gives null both for an empty link and for an object of another class, so each
    // line checks presence and class at once. ProfileBalanceLog is not in the snapshot and is
    // checked only here.
    EXPECT_NE(dynamic_cast<Http::ProfileServerLink*>(UpwardLink<ProfileServer>::Installed()), nullptr);
    EXPECT_NE(dynamic_cast<StartupServicesLink*>(UpwardLink<StartupServices>::Installed()), nullptr);
    EXPECT_NE(dynamic_cast<LocalizerProfileLink*>(UpwardLink<ProfileLanguage>::Installed()), nullptr);
    EXPECT_NE(dynamic_cast<HangarLink*>(UpwardLink<ProfileHangar>::Installed()), nullptr);
    EXPECT_NE(dynamic_cast<HangarLink*>(UpwardLink<HangarGuiCameras>::Installed()), nullptr);
    EXPECT_NE(dynamic_cast<PlayServiceBalanceLog*>(UpwardLink<ProfileBalanceLog>::Installed()), nullptr);

    LinksInstaller::Install();
    // Equal addresses mean that the second call kept the same objects, so a pointer obtained
    // earlier still matches the link.
    EXPECT_EQ(InstalledLinks(), first);
}

}  // namespace
