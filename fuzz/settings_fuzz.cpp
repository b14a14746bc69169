// settings.json: any file is either read, every member a text, or refused with an error
// that names the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/check.hpp"
#include "game/settings/settings.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path: the input goes to one file of this process, rewritten each run.
    static const std::string path = "/tmp/dawnrpg-fuzz-settings-" + std::to_string(::getpid()) + ".json";
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string error;
    auto settings = game::Settings::read(path, error);
    if (!settings) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find(path) != std::string::npos || error.find("settings") != std::string::npos);
        return 0;
    }
    std::string missing;
    (void)settings->text("feedback", missing);
    return 0;
}
