// The journal: its file beside the save, read back whole; a damaged file set aside without
// touching the save; the next goal it names; the map overview's markers from the map's data.
#include "game/journal/journal.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/journal/next_goal.hpp"
#include "game/map/overview_plan.hpp"
#include "game/map/way_pointer.hpp"
#include "game/map/world_map.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::GameWorld;
using dawn::test::read_file;
using dawn::test::write_file;

namespace {

// The journal is added in the launch callback. Calling this again with the same world starts over
// on the same directory, which is how a test reads back what an earlier launch wrote.
Engine& launch_with_journal(GameWorld& w) {
    return w.launch([](Engine& e) { e.create("journal").add<journal>(); });
}

TEST(JournalFile, WhatWasNotedReadsBackAfterARelaunch) {
    GameWorld w;
    journal* j = launch_with_journal(w).find<journal>();
    j->boss_beaten(25, 31, 2);
    j->boss_beaten(25, 60, 0);  // a second beat keeps the first
    j->region_reached("region_grassland");
    j->region_reached("region_meadow");
    j->class_owned(0);
    j->class_owned(2);
    j->run_collected(31, 950);
    j->run_collected(12, 400);  // not the best
    j->points_earned(950);      // the ad's second payment
    // A copy, so the comparison after the relaunch does not have to read through j, which came
    // from the first launch.
    const JournalRecord noted = j->record;
    EXPECT_EQ(noted.boss(25)->player_level, 31);
    EXPECT_EQ(noted.best_points, 950);
    EXPECT_EQ(noted.best_level, 31);
    // A later payment raises the total only: the sum is 2300 while the best run stays at 950.
    EXPECT_EQ(noted.total_points, 950 + 400 + 950);
    const std::string text = read_file(w.dir.file(journal::kFileName));

    journal* again = launch_with_journal(w).find<journal>();
    EXPECT_EQ(again->record, noted);
    // Nothing changed, nothing differs: the same record writes the same bytes.
    again->boss_beaten(25, 99, 5);
    EXPECT_EQ(read_file(w.dir.file(journal::kFileName)), text);
}

TEST(JournalFile, ADamagedJournalIsSetAsideAndTheSaveIsNeverTouched) {
    const std::string save_text = "{\"giftpoint\":4321,\"knight\":1,\"language\":1,\"languagechosen\":1}";
    // The damage ranges from text cut off halfway to valid JSON of the wrong shape: an array at
    // the top level, a number where a list belongs, a fraction for a count, a number in a list of
    // names.
    for (const std::string& damaged :
         {std::string(""), std::string("{\"bosses\":[{\"level\":25"), std::string("[1,2]"),
          std::string("{\"bosses\":3}"), std::string("{\"runs\":1.5}"), std::string("{\"regions\":[7]}")}) {
        SCOPED_TRACE(damaged);
        GameWorld w;
        // Both files have to be on disk before the launch, since the journal is read while the
        // game starts.
        write_file(w.save_path(), save_text);
        write_file(w.dir.file(journal::kFileName), damaged);
        Engine& e = launch_with_journal(w);
        journal* j = e.find<journal>();
        EXPECT_EQ(j->record, JournalRecord{}) << "a fresh journal";
        EXPECT_EQ(read_file(w.dir.file(std::string(journal::kFileName) + ".damaged")), damaged);
        int lines = 0;
        // The comparison yields 0 or 1 and is added up; rfind with position 0 matches only at the
        // start of the line, so the message must open with the journal's own path.
        for (const LogEntry& l : e.log().entries())
            lines += l.level == LogLevel::error &&
                     l.line.rfind("journal " + w.dir.file(journal::kFileName), 0) == 0;
        EXPECT_EQ(lines, 1) << "one line says what happened";
        // Noting something after the damage makes the journal write a new file, which must parse
        // again while the save keeps its bytes.
        j->boss_beaten(25, 30, 0);
        j->take_owned_classes(w.save());
        EXPECT_EQ(read_file(w.save_path()), save_text) << "the save stays byte for byte";
        std::string why;
        auto reread = parse_journal(read_file(w.dir.file(journal::kFileName)), why);
        ASSERT_TRUE(reread);
        // Class 2 comes from the save's knight entry; class 0 is noted although the save has no
        // entry for it.
        EXPECT_EQ(reread->classes, (std::vector<int>{0, 2}));
    }
}

TEST(JournalFile, AMissingJournalStartsEmptyAndLeavesTheSaveAlone) {
    GameWorld w;
    const std::string save_text = "{\"giftpoint\":7}";
    write_file(w.save_path(), save_text);
    Engine& e = launch_with_journal(w);
    EXPECT_EQ(e.find<journal>()->record, JournalRecord{});
    // Launching alone must not create the file; it appears once there is something to note.
    EXPECT_FALSE(std::filesystem::exists(w.dir.file(journal::kFileName))) << "nothing noted, nothing written";
    EXPECT_EQ(read_file(w.save_path()), save_text);
}

TEST(NextGoal, ChoosesANearClassThenTheWeakestBossThenAClassThenTheBestRun) {
    JournalRecord beat25;
    beat25.note_boss(25, 30, 0);
    // Starts from the record with the level 25 boss and adds the level 40 one, so both bosses in
    // the inputs below are beaten.
    JournalRecord all = beat25;
    all.note_boss(40, 50, 0);
    all.note_run(50, 1234);
    // Indexed by class, like the owned flags.
    const std::vector<int> prices{0, 2000, 6000};
    struct Case {
        const char* what;
        JournalRecord journal;
        std::vector<bool> owned;
        int balance;
        NextGoal expected;
    };
    using K = NextGoal::Kind;
    // The expected values are the kind, an index into the boss or class list, and a number of
    // points. Near means short by at most a quarter of the price: for 2000 that is 500, so a
    // balance of 1500 still picks the class and 1499, short by 501, falls through to the boss.
    // With the bosses listed as 40 then 25, index 1 is the weaker one.
    const Case cases[] = {
        {"a new player: the first boss", {}, {true, false, false}, 1000, {K::beat_boss, 1, 0}},
        {"a class the balance covers comes first", {}, {true, false, false}, 2000, {K::unlock_class, 1, 0}},
        {"a class a quarter short still comes first",
         {},
         {true, false, false},
         1500,
         {K::unlock_class, 1, 500}},
        {"just over a quarter short: the boss", {}, {true, false, false}, 1499, {K::beat_boss, 1, 0}},
        {"the weakest boss not beaten", beat25, {true, true, false}, 0, {K::beat_boss, 0, 0}},
        {"every boss beaten: the cheapest locked class",
         all,
         {true, false, false},
         500,
         {K::unlock_class, 1, 1500}},
        {"an owned class is no goal", all, {true, true, false}, 500, {K::unlock_class, 2, 5500}},
        {"all done: the best run", all, {true, true, true}, 0, {K::best_run, 0, 1234}},
    };
    for (const Case& c : cases) {
        // The map lists its bosses out of level order: the weakest is found, not the first.
        const GoalInputs in{{40, 25}, prices, c.owned, c.balance};
        EXPECT_EQ(next_goal(c.journal, in), c.expected) << c.what;
    }
}

// The expected counts are taken straight from the map data and compared with the plan, so the test
// keeps working when the map gains or loses bosses and points.
TEST(MapOverview, MarkersComeFromTheMapsDataAndTheJournal) {
    GameWorld w;
    Engine& e = w.launch();
    MapParse parsed = load_map_file(e, kWorldMapFile);
    ASSERT_TRUE(parsed.map) << parsed.error;
    const MapData& map = *parsed.map;
    JournalRecord j;
    // Only the first region is noted, so exactly one region of the plan may show as reached.
    j.note_region(map.regions.front().name);
    const MapEnemy* first_boss = nullptr;
    for (const MapEnemy& m : map.enemies)
        if (m.is_boss && !first_boss) first_boss = &m;
    // Stops here if the map has no boss, because the pointer is dereferenced next.
    ASSERT_NE(first_boss, nullptr);
    j.note_boss(first_boss->enemyLevel, 30, 0);
    // A point stands shown as the map first shows it (portals hidden until their boss falls).
    auto as_built = [&](int id) { return map.object(id) && map.object(id)->visible; };
    // Visibility is passed in as a function of the object id, so the same map and journal can be
    // planned again with other portals showing.
    const OverviewPlan plan = plan_overview(map, j, as_built);

    ASSERT_EQ(plan.regions.size(), map.regions.size());
    for (size_t i = 0; i < map.regions.size(); ++i) {
        EXPECT_EQ(plan.regions[i].key, map.regions[i].name);
        EXPECT_EQ(plan.regions[i].reached, i == 0);
    }
    using Kind = OverviewPlan::Marker::Kind;
    size_t bosses = 0, teleports = 0, gates = 0;
    for (const MapEnemy& m : map.enemies) bosses += m.is_boss;
    // Hidden points are skipped; the conditional picks which of the two counters to raise, with
    // gameclear points counted as gates.
    for (const MapPoint& p : map.points)
        if (p.visible) (p.pointstate == tppointState::gameclear ? gates : teleports) += 1;
    size_t seen_bosses = 0, seen_teleports = 0, seen_gates = 0;
    for (const OverviewPlan::Marker& m : plan.markers) {
        // Every marker must lead back to a map object through its id and sit at the centre of that
        // object's area.
        const MapObject* o = map.object(m.id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(m.at.x, o->area.centre.x);
        EXPECT_EQ(m.at.y, o->area.centre.y);
        if (m.kind == Kind::boss) {
            ++seen_bosses;
            // Beaten is matched by level, the key the journal notes bosses under, so bosses
            // sharing that level would all count as beaten.
            EXPECT_EQ(m.beaten, m.level == first_boss->enemyLevel) << m.level;
        }
        seen_teleports += m.kind == Kind::teleport;
        seen_gates += m.kind == Kind::gate;
    }
    // Without these two checks, a map with no bosses or gates would pass the comparisons below as
    // 0 equal to 0.
    EXPECT_GT(bosses, 0u);
    EXPECT_GT(gates, 0u);
    EXPECT_EQ(seen_bosses, bosses);
    EXPECT_EQ(seen_teleports, teleports) << "hidden portals are no markers";
    EXPECT_EQ(seen_gates, gates);
    // A portal that opens becomes a marker.
    const OverviewPlan all_shown = plan_overview(map, j, [](int) { return true; });
    // With everything shown, the points hidden at first are counted too, so the total is all the
    // bosses plus all the points.
    EXPECT_EQ(all_shown.markers.size(), bosses + map.points.size());
}

}  // namespace

namespace {
// Eight arrows share the circle, and the vector's length does not matter. The last row probes
// slanted directions: (10, 3) is about 17 degrees off the horizontal and still points right, while
// (10, 5), at about 27 degrees, already takes the diagonal.
TEST(WayPointer, TheArrowPointsWhereTheTargetLiesOnTheScreen) {
    // Screen directions: y grows downwards, so a target below the screen points down.
    const struct {
        Vec2 d;
        const char* arrow;
    } cases[] = {{{1, 0}, "→"},  {{1, 1}, "↘"},   {{0, 1}, "↓"},   {{-1, 1}, "↙"},
                 {{-1, 0}, "←"}, {{-1, -1}, "↖"}, {{0, -1}, "↑"},  {{1, -1}, "↗"},
                 {{10, 3}, "→"}, {{10, 5}, "↘"},  {{-10, -1}, "←"}};
    for (const auto& c : cases) EXPECT_STREQ(arrow_towards(c.d), c.arrow) << c.d.x << "," << c.d.y;
}
}  // namespace
