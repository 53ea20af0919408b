/*
 * Checks RegroupScoresByLeague, which turns league, time, area into time, area, with the lists
 * keyed by league inside each leaf. An empty list is kept as a league's entry, and a leaf without
 * a name gets none.
 */
#include "src/progression/scores_leagues_regroup.h"

#include <gtest/gtest.h>

namespace {

Json ParseRegroupInput(const char* text) { return Json::parse(text); }

TEST(ScoresLeaguesRegroup, LeaguesMoveIntoTheLeafAndTheFirstLeagueNamesTheArea) {
    const Json stats = ParseRegroupInput(R"({
        "gold":   {"week": {"world": {"name": "A", "leaderBoard": [{"id": 1}]}}},
        "silver": {"week": {"world": {"name": "B", "leaderBoard": [{"id": 2}, {"id": 3}]},
                            "city":  {"leaderBoard": []}}}
    })");
    const Json expected = ParseRegroupInput(R"({
        "week": {"world": {"leaderBoard": {"gold": [{"id": 1}], "silver": [{"id": 2}, {"id": 3}]}, "name": "A"},
                 "city":  {"leaderBoard": {"silver": []}}}
    })");
    EXPECT_EQ(RegroupScoresByLeague(stats), expected);
}

TEST(ScoresLeaguesRegroup, ValuesThatAreNoObjectsAndLeavesWithoutAListAreSkipped) {
    // Nothing of silver survives: its week is an array, one leaf is a string and the other's list
    // is an object, so not even "allTime" appears. Bronze keeps its list but loses the name, which
    // is not a string.
    const Json stats = ParseRegroupInput(R"({
        "gold": 5,
        "silver": {"week": [], "allTime": {"world": "x", "country": {"name": "C", "leaderBoard": {"a": 1}}}},
        "bronze": {"week": {"world": {"name": 7, "leaderBoard": [{"id": 9}]}}}
    })");
    EXPECT_EQ(RegroupScoresByLeague(stats), ParseRegroupInput(R"({"week": {"world": {"leaderBoard": {"bronze": [{"id": 9}]}}}})"));
    EXPECT_EQ(RegroupScoresByLeague(ParseRegroupInput(R"({"gold": {"week": 1}})")), Json::object());
    EXPECT_EQ(RegroupScoresByLeague(Json::array()), Json::object());
}

}  // namespace
