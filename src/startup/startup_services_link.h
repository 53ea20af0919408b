// `StartupServicesLink`: the start-up's side of the game data's `StartupServices`: the texts, the
// game-server client for `/options/load` and the session token, and the two dialogs through the
// message box. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/startup_services.h"

class StartupServicesLink : public StartupServices {
public:
    bool LocalizationLoaded() const override;
    std::optional<engine::Task<>> LoadServerLocalization() override;
    std::shared_ptr<OptionsCall> PostOptionsLoad(const std::string& systemInfo) override;
    void SetSessionToken(std::string token) override;
    void ReportException(std::string_view action, const std::exception& error) override;
    void ShowCritical(std::string_view text) override;
    void AskQuestion(std::string_view text, std::function<void(bool yes)> answer) override;
};
