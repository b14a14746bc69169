// What differs between the host the game runs on: a process of its own, or a page in a browser
// (the WebAssembly build), whose main loop must hand control back to the browser every frame
// and whose files live in memory until flushed to the browser's storage.
#pragma once

#include <memory>

#include "engine/platform.hpp"

namespace dawn::app {

// One run's frames.
class FrameLoop {
  public:
    virtual ~FrameLoop() = default;
    // One pass: false when the run ends. `paced`: wait for the next frame's time or an event
    // (a page is paced by the browser instead).
    virtual bool frame(bool paced) = 0;
    virtual int exit_code() const = 0;
    virtual bool headless() const = 0;
};

// Runs the loop's frames until one returns false, destroys it and returns its exit code. In a
// browser the loop becomes the page's main-loop callback: this call returns to the browser and
// never here; the page hears the exit code through Module.onGameEnd(code).
int run_frames(std::unique_ptr<FrameLoop> loop);

// The files of the save: on disk, or in a browser in its storage (IndexedDB, mounted at the
// data directory), flushed after every write. On disk, `durable` writes wait for the disk
// before they replace a file (DiskFileSystem::durable).
std::unique_ptr<FileSystem> host_file_system(bool durable);

// Tells the host whether a run is on, called every windowed frame: a page then asks before the
// tab is closed or reloaded (Module.onRunChanged(on), called only when it changes), since
// leaving loses the run. A process of its own asks through its window's close instead.
void tell_host_run_is_on(bool on);

}  // namespace dawn::app
