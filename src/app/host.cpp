#include "app/host.hpp"

#include <chrono>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace dawn::app {

#if defined(__EMSCRIPTEN__)

namespace {

// A headless run in a page plays its frames as fast as it can, yet returns to the browser
// after about this long, so the page stays responsive.
constexpr auto kHeadlessSlice = std::chrono::milliseconds(12);

void frame_callback(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    bool going = true;
    const auto start = std::chrono::steady_clock::now();
    if (loop->headless()) {
        const auto end = start + kHeadlessSlice;
        while (going && std::chrono::steady_clock::now() < end) going = loop->frame(false);
    } else {
        going = loop->frame(false);
        // The page's measures: the cost of each windowed frame in milliseconds.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EM_ASM(
            {
                if (Module.onFrame) Module.onFrame($0);
            },
            ms);
    }
    if (going) return;
    emscripten_cancel_main_loop();
    const int code = loop->exit_code();
    delete loop;
    EM_ASM(
        {
            if (Module.onGameEnd) Module.onGameEnd($0);
        },
        code);
}

// Files go to the in-memory file system at once; the data directory is IndexedDB's mount,
// written back after each save so a reload or a closed tab keeps it.
class PageFileSystem final : public DiskFileSystem {
  public:
    bool write_atomic(const std::string& path, const std::string& content, std::string& error) override {
        if (!DiskFileSystem::write_atomic(path, content, error)) return false;
        EM_ASM({
            if (Module.flushSaves) Module.flushSaves();
        });
        return true;
    }
};

}  // namespace

int run_frames(std::unique_ptr<FrameLoop> loop) {
    // 0 frames a second: the browser's animation frames pace the loop.
    emscripten_set_main_loop_arg(frame_callback, loop.release(), 0, true);
    return 0;  // not reached: the browser runs the loop
}

std::unique_ptr<FileSystem> host_file_system(bool) { return std::make_unique<PageFileSystem>(); }

void tell_host_run_is_on(bool on) {
    static bool told = false;
    if (on == told) return;
    told = on;
    EM_ASM(
        {
            if (Module.onRunChanged) Module.onRunChanged(!!$0);
        },
        on);
}

#else

int run_frames(std::unique_ptr<FrameLoop> loop) {
    while (loop->frame(true)) {
    }
    return loop->exit_code();
}

std::unique_ptr<FileSystem> host_file_system(bool durable) {
    auto files = std::make_unique<DiskFileSystem>();
    files->durable = durable;
    return files;
}

void tell_host_run_is_on(bool) {}

#endif

}  // namespace dawn::app
