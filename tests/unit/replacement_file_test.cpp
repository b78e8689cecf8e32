// Replacing a file, on the system the tests run on (natively and under Wine): the target changes
// only on a whole Commit, and no temporary file is ever left beside it.
#include "pages/ReplacementFile.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ReplacementFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder);
        WriteAll(target, "old");
    }
    void TearDown() override {
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "a temporary file was left";
        fs::remove_all(folder);
    }

    const fs::path folder = UniqueTempFolder("pigmentia-replacement");
    const fs::path target = folder / "PAGE.PG2";
};

TEST_F(ReplacementFileTest, TargetChangesOnlyOnAWholeCommit) {
    struct Case {
        const char* what;
        bool bCommit;
        const char* after;
    } cases[] = {{"committed", true, "new content"}, {"never committed", false, "old"}};
    for (const Case& c : cases) {
        WriteAll(target, "old");
        {
            REPLACEMENT_FILE file(target);
            ASSERT_TRUE(file.Begin()) << c.what;
            ASSERT_TRUE(file.Write("new ", 4) && file.Write("content", 7)) << c.what;
            EXPECT_EQ(ReadAll(target), "old") << c.what << ": before the commit";
            if (c.bCommit) {
                EXPECT_EQ(file.Commit(), 1) << c.what;
            }
        }
        EXPECT_EQ(ReadAll(target), c.after) << c.what;
    }
}

// Files beside the target named like a temporary file (the name saves used to take, the name this
// process would take first) are someone's: no writer touches them.
TEST_F(ReplacementFileTest, FilesNamedLikeTheTemporaryFileStayAsTheyAre) {
    char first[32];
    std::snprintf(first, sizeof first, "PAGE.PG2.%x-0.tmp", unsigned(getpid()));
    const fs::path theirs[] = {folder / "PAGE.PG2.tmp", folder / first};
    for (const fs::path& path : theirs)
        WriteAll(path, "theirs");
    for (bool bCommit : {false, true}) {
        REPLACEMENT_FILE file(target);
        ASSERT_TRUE(file.Begin());
        ASSERT_TRUE(file.Write("new", 3));
        if (bCommit) {
            EXPECT_EQ(file.Commit(), 1);
        }
    }
    EXPECT_EQ(ReadAll(target), "new");
    for (const fs::path& path : theirs) {
        EXPECT_EQ(ReadAll(path), "theirs") << path;
        fs::remove(path);
    }
}

TEST_F(ReplacementFileTest, RefusesWhatCannotBeReplaced) {
    const fs::path elsewhere = folder / "missing" / "PAGE.PG2";
    REPLACEMENT_FILE nowhere(elsewhere);
    EXPECT_EQ(nowhere.Begin(), 0) << "no such folder";
    EXPECT_EQ(nowhere.Write("x", 1), 0);
    EXPECT_EQ(nowhere.Commit(), 0);

    REPLACEMENT_FILE unbegun(target);
    EXPECT_EQ(unbegun.Commit(), 0) << "nothing was written";

    fs::permissions(target,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    REPLACEMENT_FILE kept(target);
    EXPECT_EQ(kept.Begin(), 0) << "read-only target";
    EXPECT_EQ(kept.Commit(), 0);
    EXPECT_EQ(ReadAll(target), "old");
}

} // namespace
