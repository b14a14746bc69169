#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

bool have(const char* tool) {
    return run_command({"sh", "-c", std::string("command -v ") + tool}).exit_code == 0;
}

// Polls the condition until it holds or the time is up: a wait on what the test needs, never
// a guess at how long it takes.
bool wait_until(double seconds, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return true;
}

// An X server of our own without a window manager, on a free display; the server (and every
// program the test started on it, by their own objects) ends with the test, also on a timeout.
// Two tests (or two test runs) may pick the same free display at once: the server that did not
// get it ends, and that test tries the next one, so no test uses another's server.
struct XServer {
    int number = 0;
    std::unique_ptr<Process> server;
    XServer(int width, int height) {
        for (number = 300 + ::getpid() % 400; number < 1000; ++number) {
            if (taken()) continue;
            server = std::make_unique<Process>(std::vector<std::string>{
                "Xvfb", display(), "-screen", "0",
                std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"});
            // Up when the display's lock names this server and a client is served on it (a
            // socket can be there before the server takes connections).
            auto serves = [&] {
                return ours() && std::filesystem::exists(socket()) &&
                       run({"xdotool", "getdisplaygeometry"}).exit_code == 0;
            };
            wait_until(10, [&] { return !server->running() || serves(); });
            up = server->running() && serves();
            if (up) return;
        }
    }
    // Asked to end, the server removes its lock and socket; a server killed outright (a test's
    // timeout) leaves them behind.
    ~XServer() {
        if (!server || !server->running()) return;
        ::kill(server->pid(), SIGTERM);
        wait_until(3, [&] { return !server->running(); });
    }
    // A display is taken while the server its lock names lives. A lock or socket left by a
    // server that is gone frees the display, as the X server itself would find: hundreds of
    // killed test servers had left every display of the range locked.
    bool taken() const {
        std::error_code ignored;
        if (std::filesystem::exists(lock())) {
            const int pid = std::atoi(read_file(lock()).c_str());
            if (pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM)) return true;
            std::filesystem::remove(lock(), ignored);
        }
        // A server writes its lock before its socket: a socket without a lock is left over.
        std::filesystem::remove(socket(), ignored);
        return false;
    }
    std::string socket() const { return "/tmp/.X11-unix/X" + std::to_string(number); }
    std::string lock() const { return "/tmp/.X" + std::to_string(number) + "-lock"; }
    bool ours() const {
        return std::filesystem::exists(lock()) && std::atoi(read_file(lock()).c_str()) == server->pid();
    }
    std::string display() const {
        std::string d = std::to_string(number);
        d.insert(d.begin(), ':');
        return d;
    }
    // A program on this display (xdotool, xwininfo, import), run to its end.
    RunResult run(std::vector<std::string> argv) const {
        argv.insert(argv.begin(), {"env", "DISPLAY=" + display()});
        return run_command(argv, 20);
    }
    // The game on this display, in the background.
    std::unique_ptr<Process> game(std::vector<std::string> args) const {
        std::vector<std::string> argv = {"env", "DISPLAY=" + display(), "ASAN_OPTIONS=detect_leaks=0"};
        for (const std::string& a : dawnrpg_command(args)) argv.push_back(a);
        return std::make_unique<Process>(argv);
    }
    // The game window's size as "WxH+X+Y", once it shows; empty before.
    std::string window() const {
        auto r = run({"sh", "-c",
                      "id=$(xdotool search --onlyvisible --name '^dawnrpg$' | head -1) && [ -n \"$id\" ] && "
                      "xwininfo -id $id | awk '/-geometry/ {print $2}'"});
        std::string g = r.output;
        while (!g.empty() && (g.back() == '\n' || g.back() == ' ')) g.pop_back();
        return r.exit_code == 0 ? g : "";
    }
    bool up = false;
};

}  // namespace

// A real window under Xvfb: it opens, shows the logo, hands over to the start scene, takes a
// screenshot of what the window shows and exits cleanly when the run ends.
TEST(Windowed, OpensDrawsAndExitsUnderXvfb) {
    if (run_command({"sh", "-c", "command -v xvfb-run"}).exit_code != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    write_file(dir.file("s.txt"), "4.5 screenshot " + dir.file("window.png") + "\n");
    // The display and message-bus libraries that a window loads leak on their own (a bare SDL
    // program shows the same); leak checks of our code come from the headless runs.
    auto r = run_command({"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a", "-s",
                          "-screen 0 1280x720x24", dawnrpg_path(), "--data-dir", dir.path, "--run-for", "5",
                          "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    SDL_Surface* shot = IMG_Load(dir.file("window.png").c_str());
    ASSERT_NE(shot, nullptr) << r.output;
    EXPECT_EQ(shot->w, 1920);
    SDL_FreeSurface(shot);
    EXPECT_NE(read_file(dir.file("Dawnrpg.json")).find("\"giftpoint\":1000"), std::string::npos);
}

// A window resized to twice the logical screen (as on a high-DPI or 4K display) draws its
// frame at twice the logical size from then on, so text and art are as sharp as the display
// allows. (Xvfb runs no window manager, so the window is resized by hand, once the game has
// shown a frame at the first size.)
TEST(Windowed, AWindowMadeLargeDrawsAtTheDisplaysResolution) {
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x(3840, 2160);
    ASSERT_TRUE(x.up) << "Xvfb did not start";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    // The window's frame, written again every half second of the run.
    std::string script;
    for (int t = 2; t < 120; ++t)
        script += std::to_string(t / 2.0) + " screenshot " + dir.file("live.png") + "\n";
    write_file(dir.file("s.txt"), script);
    auto game = x.game({"--data-dir", dir.path, "--run-for", "60", "--script", dir.file("s.txt")});
    // Whether the last frame written in full has that size (one being written does not load).
    auto frame_is = [&](int w, int h) {
        return wait_until(20, [&] {
            SDL_Surface* s = IMG_Load(dir.file("live.png").c_str());
            const bool is = s && s->w == w && s->h == h;
            SDL_FreeSurface(s);
            return is;
        });
    };
    ASSERT_TRUE(frame_is(1920, 1080)) << game->output();
    x.run({"xdotool", "search", "--sync", "--name", "^dawnrpg$", "windowmove", "0", "0", "windowsize", "3840",
           "2160"});
    EXPECT_TRUE(frame_is(3840, 2160)) << game->output();
    game->signal(SIGTERM);
    EXPECT_EQ(game->wait(20).exit_code, 0) << game->output();
}

// SDL's software renderer named by the user draws into the window's framebuffer: no software
// OpenGL (libLLVM, about 90 MB) is loaded into the process.
TEST(Windowed, TheNamedSoftwareRendererLoadsNoSoftwareOpenGL) {
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x(1280, 720);
    ASSERT_TRUE(x.up) << "Xvfb did not start";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    write_file(dir.file("s.txt"), "3 texts " + dir.file("home.txt") + "\n");
    std::vector<std::string> argv = {"env", "DISPLAY=" + x.display(), "SDL_RENDER_DRIVER=software",
                                     "ASAN_OPTIONS=detect_leaks=0"};
    for (const std::string& a :
         dawnrpg_command({"--data-dir", dir.path, "--run-for", "60", "--script", dir.file("s.txt")}))
        argv.push_back(a);
    Process game(argv);
    ASSERT_TRUE(wait_until(20, [&] { return std::filesystem::exists(dir.file("home.txt")); }))
        << game.output();
    ASSERT_FALSE(x.window().empty()) << "the window shows";
    const std::string maps = read_file("/proc/" + std::to_string(game.pid()) + "/maps");
    ASSERT_NE(maps.find("libSDL2"), std::string::npos) << "the game's own map";
    EXPECT_EQ(maps.find("libLLVM"), std::string::npos);
    EXPECT_EQ(maps.find("swrast_dri"), std::string::npos);
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(20).exit_code, 0) << game.output();
}

// --fullscreen, F11 and Alt+Enter on a bare X server: no window manager resizes the window,
// so the game covers the display itself and the picture fills it (the corner far from the
// window's first place shows the game, not the empty root).
TEST(Windowed, FullscreenCoversTheDisplayWithoutAWindowManager) {
    if (!have("Xvfb") || !have("xdotool") || !have("xwininfo") || !have("import"))
        GTEST_SKIP() << "Xvfb, xdotool, xwininfo or ImageMagick's import is not installed";
    XServer x(1600, 900);
    ASSERT_TRUE(x.up) << "Xvfb did not start";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    auto game = x.game({"--data-dir", dir.path, "--run-for", "60", "--fullscreen"});
    auto geometry_is = [&](const std::string& g) {
        return wait_until(15, [&] { return x.window().rfind(g, 0) == 0; });
    };
    ASSERT_TRUE(geometry_is("1600x900+0+0")) << x.window() << "\n" << game->output();
    // The picture fills it: the bottom right corner is the game's, not the root's black.
    ASSERT_TRUE(wait_until(15, [&] {
        if (x.run({"import", "-window", "root", dir.file("root.png")}).exit_code != 0) return false;
        SDL_Surface* shot = IMG_Load(dir.file("root.png").c_str());
        if (!shot) return false;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(shot);
        const Uint8* p =
            static_cast<const Uint8*>(rgb->pixels) + (rgb->h - 4) * rgb->pitch + (rgb->w - 4) * 3;
        const bool drawn = p[0] + p[1] + p[2] > 30;
        SDL_FreeSurface(rgb);
        return drawn;
    })) << "the corner stayed black";
    const char* toggles[] = {"F11", "F11", "alt+Return"};
    const char* after[] = {"1280x720", "1600x900+0+0", "1280x720"};
    for (int i = 0; i < 3; ++i) {
        x.run({"xdotool", "search", "--onlyvisible", "--name", "^dawnrpg$", "windowfocus", "--sync", "key",
               toggles[i]});
        EXPECT_TRUE(geometry_is(after[i])) << toggles[i] << ": " << x.window();
    }
    game->signal(SIGTERM);
    EXPECT_EQ(game->wait(20).exit_code, 0) << game->output();
}

// Real input under Xvfb with a seeded game: mouse clicks on the class page's entry and on its
// start control (the window is the whole 1280 x 720 screen, the logical 1920 x 1080 scaled by
// 2/3) start the run; a drag on the joystick walks right into the first grass and then holds up
// there until a battle starts; Escape then, with no panel open, leaves the battle going. Each
// step waits for the screen's texts to show what it needs.
TEST(Windowed, RealMouseAndKeysReachABattle) {
    if (!have("Xvfb") || !have("xdotool") || !have("xwininfo"))
        GTEST_SKIP() << "Xvfb, xdotool or xwininfo is not installed";
    XServer x(1280, 720);
    ASSERT_TRUE(x.up) << "Xvfb did not start";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    // The screen's labels, written again every 0.1 s of the run.
    std::string script;
    for (int t = 5; t < 600; ++t)
        script += std::to_string(t / 10.0) + " texts " + dir.file("live.txt") + "\n";
    write_file(dir.file("s.txt"), script);
    auto game =
        x.game({"--seed", "5", "--data-dir", dir.path, "--run-for", "70", "--script", dir.file("s.txt")});
    auto texts = [&] {
        return std::filesystem::exists(dir.file("live.txt")) ? read_file(dir.file("live.txt")) : "";
    };
    auto shows = [&](const std::string& label) {
        return wait_until(20, [&] { return texts().find(label + "\t") != std::string::npos; });
    };
    auto xdo = [&](const std::string& commands) { return x.run({"sh", "-c", "xdotool " + commands}); };

    ASSERT_TRUE(wait_until(20, [&] { return !x.window().empty(); })) << game->output();
    ASSERT_TRUE(shows("startgameUGUI")) << game->output();
    xdo("mousemove 640 280 click 1");
    ASSERT_TRUE(shows("classname_ugui")) << "the click opened the class pages: " << texts();
    xdo("mousemove 1080 666 click 1");
    ASSERT_TRUE(shows("stats_button_text")) << "the click started the run: " << texts();
    EXPECT_EQ(texts().find("enemies_LV1["), std::string::npos) << "no battle before the drag";
    // The joystick's centre is at (260, 820) of the logical screen: (173, 547) in the window.
    xdo("mousemove 173 547 mousedown 1");
    xdo("mousemove 280 547");
    ASSERT_TRUE(shows("enterenemyzoneUGUI")) << "the drag walked into the grass: " << texts();
    xdo("mousemove 173 440");
    ASSERT_TRUE(wait_until(30, [&] { return texts().find("enemies_LV1[") != std::string::npos; }))
        << "holding up in the grass started a battle: " << texts();
    xdo("mouseup 1");
    xdo("key Escape");
    // Two dumps later the battle still goes on, under no panel.
    const auto escaped = std::filesystem::last_write_time(dir.file("live.txt"));
    ASSERT_TRUE(
        wait_until(10, [&] { return std::filesystem::last_write_time(dir.file("live.txt")) > escaped; }));
    const auto next = std::filesystem::last_write_time(dir.file("live.txt"));
    ASSERT_TRUE(
        wait_until(10, [&] { return std::filesystem::last_write_time(dir.file("live.txt")) > next; }));
    EXPECT_NE(texts().find("stats_button_text\t"), std::string::npos)
        << "Escape on the map neither quit nor left the battle: " << game->output();
    EXPECT_TRUE(game->running());
    game->signal(SIGTERM);
    EXPECT_EQ(game->wait(20).exit_code, 0) << game->output();
}
