/*
 * Leads a logged-out player from sharing or inviting to account linking.
 */
#include "src/social/social_service.h"

#include "src/social/link_account_page.h"

void SocialService::OpenSettingsSocialTab() { LinkAccountPage::OpenPageStatic(); }
