// Lists the game's clips as the synthesizer makes them: kind, id, name, length, rate, peak and
// bytes held, as a Markdown table; then the process's resident memory as the clips are made.
//   soundlist                 the table and the memory
//   soundlist --check FILE    exit 1 unless FILE holds the table as it is now
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_synth.hpp"

namespace {

using dawn::ClipRef;

std::string row(const char* kind, int id, const ClipRef& clip) {
    int peak = 0;
    for (std::int16_t v : clip->samples) peak = std::max(peak, std::abs(int(v)));
    const double share = peak / 32767.0;
    char line[256];
    std::snprintf(line, sizeof line, "| %s | %d | %s | %.2f | %d | %.3f | %.1f | %zu |\n", kind, id,
                  clip->name.c_str(), double(clip->seconds()), clip->sample_rate, share,
                  share > 0 ? 20 * std::log10(share) : -120.0, clip->samples.size() * 2 / 1024);
    return line;
}

std::string table() {
    std::string t = "| kind | id | clip | seconds | rate (Hz) | peak | peak (dBFS) | KiB |\n";
    t += "|---|---|---|---|---|---|---|---|\n";
    const auto& effects = dawn::game::effect_clips();
    for (size_t id = 0; id < effects.size(); ++id) t += row("effect", int(id), effects[id]);
    for (int track = 0; track < dawn::game::kMusicTracks; ++track)
        t += row(track == dawn::game::kVictorySting ? "sting" : "loop", track, dawn::game::music_clip(track));
    return t;
}

// The resident set in KiB, from the kernel's account of this process.
long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

long held_bytes(const ClipRef& clip) { return long(clip->samples.size() * sizeof(std::int16_t)); }

void memory() {
    std::printf("\nresident before any clip: %ld KiB\n", resident_kib());
    long held = 0;
    for (const ClipRef& e : dawn::game::effect_clips()) held += held_bytes(e);
    std::printf("after the %d effects: %ld KiB resident, %ld KiB of samples\n", dawn::game::kEffectCount,
                resident_kib(), held / 1024);
    for (int track = 0; track < dawn::game::kMusicTracks; ++track) {
        held += held_bytes(dawn::game::music_clip(track));
        std::printf("after music track %d: %ld KiB resident, %ld KiB of samples\n", track, resident_kib(),
                    held / 1024);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2]);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find(table()) != std::string::npos) return 0;
        std::fprintf(stderr, "soundlist: %s does not hold the clips' table as it is now:\n%s", argv[2],
                     table().c_str());
        return 1;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: soundlist [--check FILE]\n");
        return 2;
    }
    // The memory first: the table makes every clip.
    memory();
    std::printf("\n%s", table().c_str());
    return 0;
}
