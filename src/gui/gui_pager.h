// `GUIPager`: opens the interface pages by name and keeps their history. This is its least form:
// the active page, the history and who was told; the pages themselves come with the hangar.
// One component per scene with pages; main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

class GUIPager : public engine::Behaviour {
public:
    // Told with the page's name each time a page opens.
    static inline engine::Event<const std::string&> pageOpened;

    static GUIPager* Instance();

    void SetActivePage(const std::string& page, bool addToHistory = true, std::int32_t voiceEventId = -1,
                       std::any windowData = {});
    const std::string& ActivePage() const { return m_active; }
    // The window data the active page was opened with (a `ParamDict`, or empty).
    const std::any& ActivePageWindowData() const { return m_windowData; }
    const std::vector<std::string>& History() const { return m_history; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_active;
    std::any m_windowData;
    std::vector<std::string> m_history;
};
