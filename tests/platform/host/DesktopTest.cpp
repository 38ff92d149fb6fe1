#include "platform/host/Desktop.h"
#include "platform/store/SaveFolder.h"
#include "support/Environment.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// Works in another folder for the life of this object.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : before(fs::current_path()) { fs::current_path(folder); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { fs::current_path(before); }

private:
    fs::path before;
};

// The saves' folder, as the game claims it: an XDG_DATA_HOME that is unset, empty or relative gives the home folder's
// data folder, as the base directory rules say, and nothing is made in the folder that the game was started from.
TEST(PreferenceFolder, AnEmptyOrRelativeDataHomeIsIgnored) {
    const ScratchFolder scratch;
    fs::create_directory(scratch.path / "started-from");
    const WorkingFolder working(scratch.path / "started-from");
    const Environment home("HOME", (scratch.path / "home").c_str());
    const std::string absolute = scratch.path / "absolute";
    const struct {
        const char* data;
        fs::path expected;
    } rows[] = {
        {"relative", scratch.path / "home/.local/share/Keepsmash"},
        {"./data", scratch.path / "home/.local/share/Keepsmash"},
        {"", scratch.path / "home/.local/share/Keepsmash"},
        {nullptr, scratch.path / "home/.local/share/Keepsmash"},
        {absolute.c_str(), scratch.path / "absolute/Keepsmash"},
    };
    for (const auto& [data, expected] : rows) {
        const Environment environment("XDG_DATA_HOME", data);
        EXPECT_EQ(SaveFolder::claim(preferenceFolder("Keepsmash")).path(), expected) << (data ? data : "unset");
    }
    EXPECT_TRUE(fs::is_empty(scratch.path / "started-from"));
}

} // namespace
} // namespace ks::test
