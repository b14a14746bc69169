// Hostile files and arguments through the real binary: nothing is written outside the data
// directory, nothing hangs or aborts, memory stays bounded.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;

namespace {

// Every hostile run ends by itself within this many seconds.
constexpr double kFewSeconds = 10;

// symlink_status looks at the entry itself, so a link to a regular file gives false.
bool is_regular(const std::string& path) { return fs::is_regular_file(fs::symlink_status(path)); }

int giftpoint(const std::string& save_path) {
    // With exceptions off, a broken file yields a value that is no object, and so -1 like a
    // missing key.
    auto save = nlohmann::json::parse(read_file(save_path), nullptr, false);
    return save.is_object() ? save.value("giftpoint", -1) : -1;
}

std::string many_sounds_script(int clip) {
    // Ten sounds a frame from the start scene on, long enough that a record of every play
    // would show in the peak memory.
    std::string s;
    // One step of 0.25 per frame matches the frame time of the run that plays this. 5000 frames of
    // ten lines make 50000 sounds, the last at 3 + 4999 * 0.25 = 1252.75 seconds.
    for (int frame = 0; frame < 5000; ++frame)
        for (int i = 0; i < 10; ++i)
            s += std::to_string(3 + frame * 0.25) + " call audiomanager_ playclip " + std::to_string(clip) +
                 "\n";
    return s;
}

// One row of the table below: what to plant, how to start the binary and what must come of it.
struct Hostile {
    const char* name;
    // Plants the hostile input in the data directory `d` (or beside it in `outside`) and
    // returns the command that runs the binary.
    std::function<std::vector<std::string>(const TempDir& d, const TempDir& outside)> plant;
    // In the rows below 0 is a run that went on despite the input, 1 a refusal of a file or
    // script, and 2 a refused option.
    int exit_code;
    const char* output_has;  // a line part the run must print, or empty
    // Further checks on the directories and the result; may be left empty.
    std::function<void(const TempDir& d, const TempDir& outside, const RunResult& r)> check;
};

// A caller's own arguments replace the default run time, they do not add to it. Rows that pass a
// script which cannot be read give no run time, since they must fail at once.
std::vector<std::string> headless(const TempDir& d, std::vector<std::string> more = {"--run-for", "3"}) {
    std::vector<std::string> a{"--headless", "--data-dir", d.path};
    a.insert(a.end(), more.begin(), more.end());
    return dawnrpg_command(a);
}

// The run time gives the run an end even when the script has no quit line, or only a faulty one.
std::vector<std::string> with_script(const TempDir& d, const std::string& text) {
    write_file(d.file("s.txt"), text);
    return headless(d, {"--run-for", "1", "--script", d.file("s.txt")});
}

// A long headless run of many_sounds_script, for its peak memory. AddressSanitizer keeps
// freed memory in quarantine, where it counts in the peak as if held: off here, so the peak is
// what is held.
std::vector<std::string> many_sounds_run(const TempDir& d, int clip) {
    write_file(d.file("s.txt"), many_sounds_script(clip));
    std::vector<std::string> argv{"env", "ASAN_OPTIONS=quarantine_size_mb=0"};
    // 0.25 is the longest frame the game accepts, which keeps the number of frames low, and 1260
    // seconds reach past the last sound at 1252.75.
    for (const std::string& a :
         headless(d, {"--frame-time", "0.25", "--run-for", "1260", "--script", d.file("s.txt")}))
        argv.push_back(a);
    return argv;
}

// The unusable entry must have been moved aside as it was, with its own type, and a fresh save
// written in its place.
void damaged_save_kept_aside(const TempDir& d, fs::file_type kept) {
    // Asks for the type of the entry and not of a link's target, so a moved link still counts as a
    // link.
    EXPECT_EQ(fs::symlink_status(d.file("Dawnrpg.json.damaged")).type(), kept);
    EXPECT_TRUE(is_regular(d.file("Dawnrpg.json")));
    EXPECT_EQ(giftpoint(d.file("Dawnrpg.json")), 1000) << "a first launch";
}

const Hostile kHostile[] = {
    {"a planted .tmp link to a file outside",
     [](const TempDir& d, const TempDir& o) {
         // A save written through the planted name would follow the link and overwrite the file
         // outside. That file must keep its text while the save becomes a regular file.
         write_file(o.file("victim"), "outside");
         fs::create_symlink(o.file("victim"), d.file("Dawnrpg.json.tmp"));
         return headless(d);
     },
     0, "",
     [](const TempDir& d, const TempDir& o, const RunResult&) {
         EXPECT_EQ(read_file(o.file("victim")), "outside");
         EXPECT_TRUE(is_regular(d.file("Dawnrpg.json")));
         EXPECT_EQ(giftpoint(d.file("Dawnrpg.json")), 1000);
     }},
    {"a directory as script",
     [](const TempDir& d, const TempDir&) {
         fs::create_directory(d.file("dir"));
         return headless(d, {"--script", d.file("dir")});
     },
     1,
     "cannot be read: is a directory",
     {}},
    {"a FIFO as script",
     [](const TempDir& d, const TempDir&) {
         // Opening a FIFO for reading normally waits for a writer, and there is none, so a plain
         // open would hang until the time limit.
         mkfifo(d.file("fifo").c_str(), 0644);
         return headless(d, {"--script", d.file("fifo")});
     },
     1,
     "cannot be read: not a regular file",
     {}},
    {"an oversized script",
     [](const TempDir& d, const TempDir&) {
         // Grows to just over 5 MB of valid comment lines, so only the size can be the reason for
         // the refusal.
         std::string big;
         while (big.size() <= 5u << 20) big += "# a comment line that takes room\n";
         return with_script(d, big);
     },
     1,
     "cannot be read: larger than 4 MB",
     {}},
    {"a directory as save",
     [](const TempDir& d, const TempDir&) {
         // The name of the save is taken by a directory, which must move away before a file can be
         // written there.
         fs::create_directory(d.file("Dawnrpg.json"));
         return headless(d);
     },
     0, "cannot be read (is a directory); kept as",
     [](const TempDir& d, const TempDir&, const RunResult&) {
         damaged_save_kept_aside(d, fs::file_type::directory);
     }},
    {"a FIFO as save",
     [](const TempDir& d, const TempDir&) {
         mkfifo(d.file("Dawnrpg.json").c_str(), 0644);
         return headless(d);
     },
     0, "cannot be read (not a regular file); kept as",
     [](const TempDir& d, const TempDir&, const RunResult&) {
         damaged_save_kept_aside(d, fs::file_type::fifo);
     }},
    {"a save linked to /dev/zero",
     [](const TempDir& d, const TempDir&) {
         // The device never reaches an end of file, so reading it whole would not finish. The type
         // is judged by the link's target, yet it is the link that is moved aside.
         fs::create_symlink("/dev/zero", d.file("Dawnrpg.json"));
         return headless(d);
     },
     0, "cannot be read (not a regular file)",
     [](const TempDir& d, const TempDir&, const RunResult&) {
         damaged_save_kept_aside(d, fs::file_type::symlink);
     }},
    {"an oversized valid save",
     [](const TempDir& d, const TempDir& o) {
         // Valid JSON of over 6 MB with 5 points: had it been loaded, the new save would show 5
         // and not the 1000 of a first launch.
         write_file(o.file("big"), "{\"giftpoint\":5,\"pad\":\"" + std::string(6u << 20, 'x') + "\"}");
         fs::copy_file(o.file("big"), d.file("Dawnrpg.json"));
         return headless(d);
     },
     0, "cannot be read (larger than 4 MB)",
     [](const TempDir& d, const TempDir& o, const RunResult& r) {
         damaged_save_kept_aside(d, fs::file_type::regular);
         EXPECT_EQ(read_file(d.file("Dawnrpg.json.damaged")), read_file(o.file("big"))) << "kept whole";
         EXPECT_LT(r.max_rss_kb, 200 * 1024) << "never read into memory";
     }},
    {"a FIFO as log that nobody reads",
     [](const TempDir& d, const TempDir& o) {
         // The writing side of a FIFO waits in the same way for a reader, so the log must be
         // refused rather than waited for.
         mkfifo(o.file("log").c_str(), 0644);
         return headless(d, {"--run-for", "1", "--log", o.file("log")});
     },
     1,
     "cannot open the log file",
     {}},
    {"a frame time of 1e-300",
     [](const TempDir& d, const TempDir&) {
         // Positive as a double but zero as a float, so a test for a value above zero does not
         // catch it on its own.
         return headless(d, {"--frame-time", "1e-300", "--run-for", "1"});
     },
     2,
     "--frame-time is at least 0.0001 seconds",
     {}},
    {"a frame time of 1e-45",
     [](const TempDir& d, const TempDir&) {
         // This one is still above zero as a float, the smallest there is, and time would hardly
         // advance with each frame.
         return headless(d, {"--frame-time", "1e-45", "--run-for", "1"});
     },
     2,
     "--frame-time is at least 0.0001 seconds",
     {}},
    {"a run for nan seconds",
     [](const TempDir& d, const TempDir&) {
         // Every comparison with nan is false, so a check written as "not above zero" and one
         // written as "zero or below" treat it differently.
         return headless(d, {"--run-for", "nan"});
     },
     2,
     "--run-for needs a positive number of seconds, got \"nan\"",
     {}},
    {"a run for inf seconds",
     [](const TempDir& d, const TempDir&) {
         // Unlike nan it is greater than zero, yet it gets the same message, as no number of
         // seconds.
         return headless(d, {"--run-for", "inf"});
     },
     2,
     "--run-for needs a positive number of seconds, got \"inf\"",
     {}},
    {"a run for 0 seconds",
     [](const TempDir& d, const TempDir&) {
         return headless(d, {"--run-for", "0"});
     },
     2,
     "--run-for needs a positive number of seconds, got \"0\"",
     {}},
    {"a run for -3 seconds",
     [](const TempDir& d, const TempDir&) {
         return headless(d, {"--run-for", "-3"});
     },
     2,
     "--run-for needs a positive number of seconds, got \"-3\"",
     {}},
    {"a run for 1000001 seconds",
     [](const TempDir& d, const TempDir&) {
         // Just one past the limit of 1000000.
         return headless(d, {"--run-for", "1000001"});
     },
     2,
     "--run-for is at most 1000000 seconds, got \"1000001\"",
     {}},
    {"a run for 1e400 seconds",
     [](const TempDir& d, const TempDir&) {
         // Too large for a double, but written as a number, so it is reported as over the limit
         // and not like the word inf.
         return headless(d, {"--run-for", "1e400"});
     },
     2,
     "--run-for is at most 1000000 seconds, got \"1e400\"",
     {}},
    {"a NUL byte in a script line",
     [](const TempDir& d, const TempDir&) {
         // The length is given because the literal would otherwise end at its first NUL. The three
         // lines are 17, 10 and 4 bytes, 31 together, and the NUL in the second follows the six
         // characters of "0.3 qu", hence column 7.
         return with_script(d, std::string("0.2 joystick 0 0\n0.3 qu\0it\n# \0\n", 31));
     },
     1, "line 2: a NUL byte at column 7 (a script is text)",
     [](const TempDir&, const TempDir&, const RunResult& r) {
         EXPECT_NE(r.output.find("line 3: a NUL byte at column 3"), std::string::npos)
             << "even in a comment\n"
             << r.output;
     }},
    {"a script that begins with a UTF-8 byte-order mark",
     [](const TempDir& d, const TempDir&) {
         // The literal is split because a hex escape takes every hex digit after it and would
         // swallow the 0 of 0.2.
         write_file(d.file("s.txt"),
                    "\xEF\xBB\xBF"
                    "0.2 quit\n");
         return headless(d, {"--run-for", "5", "--script", d.file("s.txt")});
     },
     0, "",
     [](const TempDir&, const TempDir&, const RunResult& r) {
         EXPECT_LT(r.seconds, 4) << "its quit line ran";
         EXPECT_EQ(r.output, "");
     }},
    {"a run of 1e-300 seconds",
     [](const TempDir& d, const TempDir&) {
         // Unlike a frame time, a run time has no lower limit above zero: this run just ends
         // almost at once.
         return headless(d, {"--run-for", "1e-300"});
     },
     0,
     "",
     {}},
    {"joystick 1e400",
     [](const TempDir& d, const TempDir&) { return with_script(d, "0.5 joystick 1e400 0\n"); },
     1,
     "line 1: joystick expects finite numbers",
     {}},
    {"joystick -1e400",
     [](const TempDir& d, const TempDir&) { return with_script(d, "0.5 joystick 0 -1e400\n"); },
     1,
     "line 1: joystick expects finite numbers",
     {}},
    {"joystick nan",
     [](const TempDir& d, const TempDir&) { return with_script(d, "0.5 joystick nan 0\n"); },
     1,
     "line 1: joystick expects two numbers",
     {}},
    {"a time of 1e400",
     [](const TempDir& d, const TempDir&) { return with_script(d, "1e400 quit\n"); },
     1,
     "line 1: expected a time in seconds first",
     {}},
    {"drag to 1e400",
     [](const TempDir& d, const TempDir&) { return with_script(d, "0.5 drag 300 800 1e400 800 0.2\n"); },
     1,
     "line 1: drag expects",
     {}},
    {"joystick 1e19",
     [](const TempDir& d, const TempDir&) { return with_script(d, "0.5 joystick 1e19 -1e19\n"); }, 0, "",
     [](const TempDir&, const TempDir&, const RunResult& r) {
         // 1e19 is finite but more than a signed 64-bit integer holds. The line is accepted
         // without complaint, in contrast to 1e400.
         EXPECT_EQ(r.output.find("joystick"), std::string::npos);
     }},
    {"an empty --data-dir",
     [](const TempDir&, const TempDir&) {
         // Built without the helper, which would pass a real directory.
         return dawnrpg_command({"--headless", "--data-dir", "", "--run-for", "1"});
     },
     2,
     "--data-dir needs a directory, got an empty name",
     {}},
    {"an empty XDG_DATA_HOME",
     [](const TempDir&, const TempDir& o) {
         // No --data-dir here, so the game has to find its directory from the environment. HOME
         // points to the temporary directory, which keeps the real home out of the test.
         return std::vector<std::string>{
             "env", "XDG_DATA_HOME=", "HOME=" + o.path, dawnrpg_path(), "--headless", "--run-for", "3"};
     },
     0, "",
     [](const TempDir&, const TempDir& o, const RunResult&) {
         EXPECT_TRUE(is_regular(o.file(".local/share/dawnrpg/dawnrpg/Dawnrpg.json")))
             << "the per-user directory under HOME";
     }},
    {"a relative XDG_DATA_HOME",
     [](const TempDir& d, const TempDir& o) {
         // env changes into the first directory, so a relative path taken at its word would create
         // data there, where the check would see it.
         return std::vector<std::string>{
             "env",        "-C",        d.path, "XDG_DATA_HOME=data", "HOME=" + o.path, dawnrpg_path(),
             "--headless", "--run-for", "3"};
     },
     0, "",
     [](const TempDir& d, const TempDir& o, const RunResult&) {
         EXPECT_TRUE(is_regular(o.file(".local/share/dawnrpg/dawnrpg/Dawnrpg.json")))
             << "a relative XDG_DATA_HOME is ignored";
         EXPECT_TRUE(fs::is_empty(d.path)) << "nothing in the working directory";
     }},
    {"many sounds in a long headless run",
     [](const TempDir& d, const TempDir&) { return many_sounds_run(d, 1); }, 0, "",
     [](const TempDir&, const TempDir&, const RunResult& r) {
         // The same script with an id that has no clip sounds nothing: the peak memory of the
         // two runs differs only by what the sounds leave behind.
         TempDir quiet;
         // The baseline runs inside the check because it needs the same script length and frame
         // time to be comparable.
         auto baseline = run_command(many_sounds_run(quiet, 9999), kFewSeconds);
         ASSERT_EQ(baseline.exit_code, 0) << baseline.output;
         // 1024 kB over 50000 sounds is about 21 bytes each, too little for a kept record of every
         // play.
         EXPECT_LT(r.max_rss_kb - baseline.max_rss_kb, 1024)
             << "50000 sounds, peak " << r.max_rss_kb << " kB against " << baseline.max_rss_kb << " kB";
     }},
};

// Without HOME the home comes from the user database, and a user with none there gets a refusal
// naming HOME; neither writes into the working directory (once the save's place). Runs as
// other users through setpriv, so the real home of the one running the tests is never touched.
TEST(NoHome, TheUserDatabaseGivesTheHomeAndWithoutOneTheGameRefusesToStart) {
    const passwd* nobody = ::getpwnam("nobody");
    // Changing to another user needs root, and one of the two cases runs as nobody. Where either
    // is missing the test is skipped, not failed.
    if (::geteuid() != 0 || !nobody || run_command({"setpriv", "--version"}).exit_code != 0)
        GTEST_SKIP() << "needs root, setpriv and the user nobody to run as users of known homes";
    // Counts upward from an arbitrary id to the first that has no entry in the user database.
    uid_t stranger = 54321;
    while (::getpwuid(stranger)) ++stranger;
    struct Case {
        uid_t uid;
        gid_t gid;
        const char* xdg_data_home;
        const char* output_has;
    };
    // The first user has a home in the database that cannot be created, so the message shows that
    // this home was tried and the relative XDG_DATA_HOME ignored. The second has no entry at all,
    // which leaves only the refusal.
    for (const Case& c : {Case{nobody->pw_uid, nobody->pw_gid, "XDG_DATA_HOME=data",
                               "cannot create the data directory /nonexistent/.local/share/dawnrpg/dawnrpg"},
                          Case{stranger, stranger, "XDG_DATA_HOME=", "HOME is not set"}}) {
        SCOPED_TRACE(c.uid);
        TempDir d;
        fs::permissions(d.path, fs::perms::all);  // the game could write here: it must not
        // env enters the directory and drops HOME while still root; setpriv then changes user and
        // group, sheds root's other groups and starts the game.
        RunResult r = run_command({"env", "-C", d.path, "-u", "HOME", c.xdg_data_home, "setpriv",
                                   "--reuid=" + std::to_string(c.uid), "--regid=" + std::to_string(c.gid),
                                   "--clear-groups", dawnrpg_path(), "--headless", "--run-for", "1"},
                                  kFewSeconds);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(c.output_has), std::string::npos) << r.output;
        EXPECT_TRUE(fs::is_empty(d.path)) << "nothing in the working directory";
    }
}

TEST(HostileInput, EachEndsQuicklyWithItsOutcome) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        // New directories for each row, so nothing planted by one is seen by the next.
        TempDir d, outside;
        // The time limit turns a hang into a failed check instead of a stuck test. The checks
        // after it do not stop the loop, so one bad row leaves the others tested.
        RunResult r = run_command(h.plant(d, outside), kFewSeconds);
        EXPECT_FALSE(r.timed_out) << "still running after " << kFewSeconds << " s";
        EXPECT_EQ(r.exit_code, h.exit_code) << r.output;
        if (*h.output_has) {
            EXPECT_NE(r.output.find(h.output_has), std::string::npos) << r.output;
        }
        // Calling an empty function object would throw, hence the test.
        if (h.check) h.check(d, outside, r);
    }
}

}  // namespace

namespace {

// Counts the lines that are exactly "save". A longer line ending in it does not count: "save",
// "autosave", "save" on three lines give 2.
int save_lines(const std::string& log) {
    int n = 0;
    for (size_t pos = log.find("save\n"); pos != std::string::npos; pos = log.find("save\n", pos + 1))
        n += pos == 0 || log[pos - 1] == '\n';
    return n;
}

// Polls until `done` holds or the seconds have passed.
bool within(double seconds, const std::function<bool()>& done) {
    // The steady clock is used because a change of the system time must not lengthen or shorten
    // the wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tried before the clock is looked at, so it is tested at least once even
    // with no time to wait.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(TwoInstances, TheSecondEndsAtStartWhileTheFirstKeepsRunningAndSaving) {
    // Script and log lie apart from the data directory the two processes compete for.
    TempDir d, scratch;
    // The first saves twice a second of its clock for a long time; its short frames keep that
    // clock close to real time.
    std::string script;
    // 6000 saves half a second apart reach to 3002.5 seconds of game time, so the first is still
    // saving when the last check on it is made.
    for (int i = 0; i < 6000; ++i) script += std::to_string(3 + i * 0.5) + " call player_savedata Save\n";
    write_file(scratch.file("s.txt"), script);
    const std::string log = scratch.file("log.txt");
    // 0.0001 is the shortest frame allowed. The run time is far longer than the test, which ends
    // this process itself.
    Process first(dawnrpg_command({"--headless", "--data-dir", d.path, "--frame-time", "0.0001", "--run-for",
                                   "100000", "--script", scratch.file("s.txt"), "--log", log}));
    // Two saves in the log prove that the first is past its start and owns the directory. Starting
    // the second earlier would leave open which of them comes first.
    ASSERT_TRUE(within(kFewSeconds, [&] { return save_lines(read_file(log)) >= 2; })) << first.output();

    RunResult second = run_dawnrpg({"--headless", "--data-dir", d.path, "--run-for", "3"}, kFewSeconds);
    EXPECT_FALSE(second.timed_out);
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_NE(second.output.find("another dawnrpg is using " + d.path), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("save"), std::string::npos) << "the second never touched the save file";

    // Counted after the second has ended, so any growth from here on is the first saving
    // undisturbed.
    const int saves = save_lines(read_file(log));
    EXPECT_TRUE(within(kFewSeconds, [&] { return save_lines(read_file(log)) > saves; }))
        << "the first keeps saving";
    EXPECT_TRUE(first.running());
    // SIGKILL cannot be caught, so the process gets no chance to finish a save or tidy up. Waiting
    // for its end comes before the file is read and the third run started.
    first.signal(SIGKILL);
    first.wait();
    // A half-written file would not parse and give -1.
    EXPECT_EQ(giftpoint(d.file("Dawnrpg.json")), 1000) << "a whole file";

    // The system let go of the lock with the killed process.
    RunResult third = run_dawnrpg({"--headless", "--data-dir", d.path, "--run-for", "3"}, kFewSeconds);
    EXPECT_EQ(third.exit_code, 0) << third.output;
}

}  // namespace
