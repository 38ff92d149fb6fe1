#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/Journey.h"

#include <cerrno>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// Refuses every write of one store's copies.
class RefusesOneStore : public Disk {
public:
    explicit RefusesOneStore(fs::path refused) : refused(std::move(refused)) {}

    void write(const fs::path& path, std::string_view bytes) override {
        if (path.parent_path() / path.stem() == refused)
            throw DiskError(path, EIO);
        Disk::write(path, bytes);
    }

private:
    fs::path refused;
};

struct ShellStore : Journey {};

TEST_F(ShellStore, AWriteBackThatTheDiskRefusesIsToldAsARefusedSaveOfItIs) {
    runtime->provide(std::make_shared<SaveFolder>(SaveFolder::claim(saves.path)));
    drive::open("menu");
    drive::wait(1500);
    ASSERT_FALSE(drive::find("OKBtn"));

    fs::remove_all(saves.path);
    runtime->provide<Disk>(std::make_shared<RefusesOneStore>(StoreFile(saves.path, "main", "DUZ_RELEASE").path()));
    // Another store's first save finds the folder gone, makes it again and writes the shell's store back.
    const std::shared_ptr<Store> other = Store::open("game", "progress");
    other->data().set("level", 1);
    EXPECT_EQ(other->flush(), FlushResult::FLUSHED);
    EXPECT_TRUE(comesToShow("Your latest achievement or quality setting was not saved: the disk refused it."));
    drive::click("OKBtn");
    drive::wait(500);
}

} // namespace
} // namespace ks::test
