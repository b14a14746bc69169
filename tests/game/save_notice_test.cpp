// The notice of a failed save: shown from the first save that does not reach the disk, in the
// record's language, until a later save does.
#include "game/ui/save_notice.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/platform.hpp"
#include "start_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// The disk, until told to refuse writes with an error number.
class RefusingFiles : public DiskFileSystem {
  public:
    // 0 lets writes through to the disk; any other value makes them fail and is the error number
    // reported.
    int refuse = 0;
    bool write_atomic(const std::string& path, const std::string& content, std::string& error) override {
        if (refuse == 0) return DiskFileSystem::write_atomic(path, content, error);
        // The reasons expected below differ by this number alone, as the error text is the same
        // for each refusal.
        last_error = refuse;
        error = "refused";
        return false;
    }
};

TEST(SaveNotice, StaysFromAFailedSaveUntilASaveSucceeds) {
    StartWorld w;
    w.write_save({{"giftpoint", 10}, {"language", 1}, {"languagechosen", 1}});
    w.launch();
    auto files = std::make_unique<RefusingFiles>();
    // Taken before the move, which leaves the local pointer empty. The engine's services own the
    // object from then on, so the reference stays good while they hold it.
    RefusingFiles& disk = *files;
    w.engine->services().files = std::move(files);
    auto shown = [&] { return w.engine->find_object("save_notice_box")->active_self(); };
    EXPECT_FALSE(shown());

    struct Case {
        int error_number;
        const char* reason;
    };
    // EIO has no reason of its own here and gets the general one.
    const Case cases[] = {{ENOSPC, "the disk is full"},
                          {EROFS, "the save folder is read-only"},
                          {EACCES, "the game may not write to the save folder"},
                          {EIO, "the save file cannot be written"}};
    for (const Case& c : cases) {
        disk.refuse = c.error_number;
        w.save().Save();
        w.frames(0.05f);
        ASSERT_TRUE(shown()) << c.reason;
        EXPECT_EQ(w.text("save_notice"), "Could not save: " + std::string(c.reason) +
                                             ". Progress since the last save will be lost when you quit.");
    }
    // No save runs here: the text changes with the language alone, and the reason is still that of
    // the last failure, EIO.
    w.save().language = 0;
    w.frames(0.05f);
    EXPECT_EQ(w.text("save_notice"), "無法存檔：存檔檔案無法寫入。上次存檔之後的進度會在結束遊戲時遺失。")
        << "it follows the language";
    disk.refuse = 0;
    w.save().Save();
    w.frames(0.05f);
    EXPECT_FALSE(shown()) << "a save that succeeds ends it";
}

}  // namespace
