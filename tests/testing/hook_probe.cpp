/*
 * Hands a probe its journal and label through static slots, because AddComponent takes no
 * constructor arguments, and joins a journal's lines for comparison.
 */
#include "tests/testing/hook_probe.h"

namespace kr_test {

HookJournal* HookProbe::s_nextJournal = nullptr;
std::string HookProbe::s_nextLabel;

HookProbe* HookProbe::Add(engine::GameObject* object, HookJournal& journal, std::string label) {
    s_nextJournal = &journal;
    s_nextLabel = std::move(label);
    HookProbe* probe = object->AddComponent<HookProbe>();
    // Emptied again so that a probe added without this function gets no journal.
    s_nextJournal = nullptr;
    s_nextLabel.clear();
    return probe;
}

std::string HookJournal::Take() {
    std::string joined;
    for (const std::string& line : m_lines) {
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    m_lines.clear();
    return joined;
}

}  // namespace kr_test
