/*
 * Runs the real binary with small scripts and options and checks its exit code, its printed errors
 * and the dumps the script wrote. Each test works in its own temporary directory, so no save
 * carries over from one to the next. Refused options end with code 2, while errors in a script or
 * a missing end or display give code 1. Commands run in the order of their times, which is why
 * dumps are placed just after the action they are to show.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

using namespace dawn::test;

TEST(Driver, BadScriptLinesAreReportedWithTheirLineAndTheRunFails) {
    TempDir dir;
    write_file(dir.file("bad.txt"),
               "# a comment line\n"
               "0.1 dance now\n"
               "0.2 call NoSuchType go\n"
               "x quit\n"
               "0.3 joystick 1\n"
               "0.4 texts " +
                   dir.file("t.txt") + "\n");
    auto r = run_dawnrpg(
        {"--headless", "--data-dir", dir.path, "--run-for", "0.5", "--script", dir.file("bad.txt")});
    EXPECT_NE(r.exit_code, 0);
    // rfind with position 0 matches only at the very start, so nothing may be printed before this
    // error.
    EXPECT_EQ(r.output.rfind("dawnrpg: script " + dir.file("bad.txt") + " line 2: unknown verb \"dance\"", 0),
              0u)
        << "script errors carry the prefix of every other error\n"
        << r.output;
    EXPECT_NE(r.output.find("line 2: unknown verb \"dance\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 3: unknown type \"NoSuchType\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 4: expected a time in seconds"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 5: joystick expects two numbers"), std::string::npos) << r.output;
    EXPECT_FALSE(read_file(dir.file("t.txt")).empty()) << "good lines still run";
}

TEST(Driver, OptionsAreChecked) {
    // No data directory or headless option is given: the refusal must come while the options are
    // read, before a game starts.
    auto r = run_dawnrpg({"--frame-time", "zero"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("--frame-time needs a positive number of seconds"), std::string::npos)
        << r.output;
    // Twice the longest frame allowed, so it is a positive number and still refused, with a
    // message of its own.
    r = run_dawnrpg({"--frame-time", "0.5"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("--frame-time is at most 0.25 seconds"), std::string::npos) << r.output;
    r = run_dawnrpg({"--bogus"});
    EXPECT_EQ(r.exit_code, 2);
    r = run_dawnrpg({"--version"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.output.rfind("dawnrpg ", 0), 0u);
}

TEST(Driver, ClickOnUnknownNameFailsAndQuitEndsTheRun) {
    TempDir dir;
    // The errors come while the script plays, and the later quit does not turn the exit code back
    // to 0.
    write_file(dir.file("s.txt"), "0.1 click nowhere\n0.15 click logo_title\n0.2 quit\n");
    auto r =
        run_dawnrpg({"--headless", "--data-dir", dir.path, "--run-for", "30", "--script", dir.file("s.txt")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("line 1: no control named \"nowhere\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 2: no control named \"logo_title\""), std::string::npos)
        << "a label is no control";
}

TEST(Driver, AHeadlessScriptWithBadLinesEndsAfterItsLastCommand) {
    TempDir dir;
    // The faulty quit is the only one and no run time is given, so the run must end by itself once
    // the last good command is done.
    write_file(dir.file("s.txt"), "0.1 texts " + dir.file("t.txt") + "\n0.2 quit now\n");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.exit_code, 1);
    // The whole output is compared, so a second complaint about the absent end would fail here.
    EXPECT_EQ(r.output, "dawnrpg: script " + dir.file("s.txt") + " line 2: quit takes no argument\n")
        << "the bad line alone: its missing quit is that line";
    // A run-time refusal and an unreadable script say so with the same prefix.
    write_file(dir.file("s.txt"), "0.1 click nowhere\n0.2 quit\n");
    r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.output.rfind("dawnrpg: script " + dir.file("s.txt") + " line 1: no control named", 0), 0u)
        << r.output;
    r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("missing.txt")});
    EXPECT_EQ(r.output.rfind("dawnrpg: script " + dir.file("missing.txt") + ": cannot be read", 0), 0u)
        << r.output;
}

TEST(Driver, AHeadlessRunNeedsAnEnd) {
    TempDir dir;
    const std::string message = "a headless run needs --run-for S or a script with a quit line";
    // Three launches differ only in their script: none, one without a quit line, and one with
    // nothing but a quit line. Only the last may run.
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    write_file(dir.file("s.txt"), "0.1 texts " + dir.file("t.txt") + "\n");
    r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    write_file(dir.file("s.txt"), "0.1 quit\n");
    r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

TEST(Driver, ControlsListTheStartControlAndClicksGoThroughTheHitTest) {
    TempDir dir;
    write_file(dir.file("s.txt"),
               "2.8 click languagepanel_1\n"
               "2.9 click menu_classes\n"
               "3 controls " +
                   dir.file("start.txt") +
                   "\n"
                   "3.1 click startbuton\n"
                   "3.2 tap 1620 1000\n"  // the start control
                   "3.5 click stats_button\n"
                   "3.6 click tips_button\n"  // under the stats panel's shade
                   "3.7 controls " +
                   dir.file("battle.txt") +
                   "\n"
                   "3.8 key F9\n"  // no developer panel without --developer
                   "3.9 texts " +
                   dir.file("texts.txt") +
                   "\n"
                   "4 quit\n");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.exit_code, 1) << "the misspelt name is an error";
    std::string start = read_file(dir.file("start.txt"));
    // A row holds the name, the kind, the rectangle as x, y, width and height, and whether a click
    // would press it. The centre of this one is 1410 + 420 / 2 = 1620 and 950 + 100 / 2 = 1000,
    // the point the script taps.
    EXPECT_NE(start.find("startbutton\tbutton\t1410,950,420,100\ttrue\n"), std::string::npos) << start;
    // A covered control stays in the dump and only its last field turns false, so being listed
    // does not mean it can be pressed.
    EXPECT_NE(start.find("menu_classes\tbutton\t680,356,560,88\tfalse\n"), std::string::npos)
        << "the class page covers the menu: " << start;
    EXPECT_NE(
        r.output.find("line 4: no control named \"startbuton\" in the current scene (closest: startbutton"),
        std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("line 7: click tips_button: not pressed, covered by stats_panel_shade"),
              std::string::npos)
        << r.output;
    std::string battle = read_file(dir.file("battle.txt"));
    EXPECT_NE(battle.find("tips_button\tbutton\t1700,945,200,90\tfalse\n"), std::string::npos) << battle;
    // The stats panel's own control is there, which shows that the tap did start the game and the
    // stats click was taken.
    EXPECT_NE(battle.find("stats_close\tbutton\t"), std::string::npos) << battle;
    std::string texts = read_file(dir.file("texts.txt"));
    EXPECT_EQ(texts.find("tips_EN_text"), std::string::npos) << "the tips stayed closed";
    EXPECT_EQ(texts.find("developer"), std::string::npos) << texts;
}

// Nothing but the one line, also where a display is named but unreachable: no library's line
// (libwayland's about XDG_RUNTIME_DIR) comes before it.
TEST(Driver, AWindowWithoutADisplayEndsWithAClearMessage) {
    // Each row is a piece of an env command line. Within a row the -u options stand before the
    // assignments, because env stops reading options at its first NAME=value.
    const std::vector<std::vector<std::string>> environments = {
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
        {"-u", "WAYLAND_DISPLAY", "DISPLAY=:7391"},
        {"-u", "DISPLAY", "WAYLAND_DISPLAY=wayland-9"},
        {"DISPLAY=:7391", "WAYLAND_DISPLAY=wayland-9"},
    };
    for (const auto& environment : environments) {
        TempDir dir;
        // A display that is named but cannot be reached still starts SDL's video and its message
        // bus, whose library leaks on its own (as a bare SDL program's does).
        std::vector<std::string> command = {"env", "-u", "SDL_VIDEODRIVER", "-u", "XDG_RUNTIME_DIR"};
        // The row goes between the fixed -u options and the ASAN_OPTIONS assignment, so all
        // options still precede all assignments. SDL_VIDEODRIVER is removed above so that a driver
        // set for the tests cannot stand in for a display.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back("ASAN_OPTIONS=detect_leaks=0");
        for (const std::string& a : {dawnrpg_path(), std::string("--data-dir"), dir.path,
                                     std::string("--run-for"), std::string("1")})
            command.push_back(a);
        auto r = run_command(command);
        EXPECT_EQ(r.exit_code, 1) << environment.back();
        // Equality, not a search: one extra line from a library fails the test.
        EXPECT_EQ(r.output, "dawnrpg: cannot open a window: no display (use --headless)\n")
            << environment.back();
    }
}

TEST(Driver, ScriptedKeysGoThroughTheKeyboardsHandling) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"language\":1,\"languagechosen\":1}");
    // Escape backs out of a panel; on the start scene's menu it asks before it quits: on the
    // logo it does nothing, on the open options it closes them, then it asks, No (or Escape)
    // keeps the game, Yes ends it.
    write_file(dir.file("s.txt"),
               "0.2 key F11\n0.5 key Escape\n0.6 texts " + dir.file("logo.txt") +
                   "\n4 click menu_options\n4.05 texts " + dir.file("open.txt") +
                   "\n4.1 key Escape\n4.2 texts " + dir.file("closed.txt") + "\n4.3 key Escape\n4.35 texts " +
                   dir.file("asked.txt") + "\n4.4 key Escape\n4.45 texts " + dir.file("kept.txt") +
                   "\n4.5 key Escape\n4.55 click quit_no\n4.6 key Escape\n4.65 click quit_yes"
                   "\n4.7 texts " +
                   dir.file("t.txt") + "\n");
    auto r =
        run_dawnrpg({"--headless", "--data-dir", dir.path, "--run-for", "30", "--script", dir.file("s.txt")});
    // A click on a control that is not there would make this 1, so 0 also shows that the question
    // was open for both the No and the Yes click.
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(read_file(dir.file("logo.txt")), "") << "Escape on the logo goes on";
    EXPECT_NE(read_file(dir.file("open.txt")).find("return2UGUI"), std::string::npos) << "the options open";
    EXPECT_EQ(read_file(dir.file("closed.txt")).find("return2UGUI"), std::string::npos)
        << "Escape closed them";
    EXPECT_EQ(read_dump(dir.file("asked.txt"))["quit_question"], "Quit the game?");
    EXPECT_EQ(read_dump(dir.file("asked.txt"))["quit_yes_text"], "Yes");
    EXPECT_EQ(read_dump(dir.file("asked.txt"))["quit_no_text"], "No");
    EXPECT_EQ(read_dump(dir.file("kept.txt")).count("quit_question"), 0u) << "Escape on the question is No";
    EXPECT_NE(read_dump(dir.file("kept.txt")).count("startgameUGUI"), 0u);
    // The run may last 30 seconds, so only the Yes at 4.65 can have kept the dump at 4.7 from
    // being written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("t.txt"))) << "Yes ended the run before the next command";
}
