// `MatchmakerRule`: one matchmaking rule of the server options: the rule's object as
// the server sent it, which the room search reads. Held in the matchmaker's rule
// list; plain value, main thread only.
#pragma once

#include "platform/engine/json.h"

class MatchmakerRule {
public:
    // `dict` must be an object (the matchmaker checks that before it asks).
    static MatchmakerRule FromDictionary(const Json& dict) { return MatchmakerRule(dict); }

    const Json& Data() const { return m_data; }

private:
    explicit MatchmakerRule(const Json& dict) : m_data(dict) {}

    Json m_data;
};
