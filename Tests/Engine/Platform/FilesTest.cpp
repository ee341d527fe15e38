/*
 * Runs the file helpers against a real temporary directory and checks what is left on disk after
 * success, failure and interruption. Writes go to a temporary file that is then renamed over the
 * target, so a reader finds either the old content or the new. Reads return nothing, with a reason
 * if asked, when the path is not a regular file of bounded size. Counting the directory's entries
 * shows whether a temporary file was left behind.
 */
#include "Engine/Platform/Files.h"

#include "Engine/Core/Log.h"
#include "Tests/Engine/Platform/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

TEST(FilesTest, AnAtomicWriteStoppedBeforeItsRenameLeavesTheOldFileWhole) {
    TestSupport::TempDir dir;
    const std::string path = dir / "卡牌库.save";
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"old\":1}"));
    {
        // The inner scope ends the writer's life after Stage and before a rename. Its destructor
        // removes the temporary file, which the entry count below confirms.
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Stage("{\"new\":2}"));
        // The process dies here: the new bytes sit in the temporary file, the old file is intact.
        EXPECT_EQ(Files::ReadText(path), "{\"old\":1}");
        // Reading both paths shows that staging has really written the new bytes, and only beside
        // the target.
        EXPECT_EQ(Files::ReadText(writer.TempPath()), "{\"new\":2}");
    }
    EXPECT_EQ(dir.EntryCount(), 1) << "an abandoned temporary file is cleaned up";
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"new\":2}"));
    EXPECT_EQ(Files::ReadText(path), "{\"new\":2}");
    EXPECT_EQ(dir.EntryCount(), 1);
}

TEST(FilesTest, AFailingRenameReportsFailureAndKeepsWhatWasThere) {
    TestSupport::TempDir dir;
    // A non-empty directory cannot be replaced by a file, so the rename fails.
    const std::string path = dir / "blocked";
    ASSERT_TRUE(Files::CreateDirectories(path));
    // The file inside is what makes the directory non-empty; an empty one would not test that
    // existing content survives.
    ASSERT_TRUE(Files::WriteAtomic(path + "/inside", "kept"));
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAtomic(path, "new"));
    EXPECT_TRUE(capture.Contains("cannot replace", LogLevel::Error));
    EXPECT_EQ(Files::ReadText(path + "/inside"), "kept");
    EXPECT_EQ(dir.EntryCount(), 1) << "no temporary file is left behind";
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/folder/file", "x")) << "a missing folder is an error, not a crash";
}

TEST(FilesTest, SetAsideKeepsEveryDamagedCopyUnderANewName) {
    TestSupport::TempDir dir;
    const std::string path = dir / "Preferences.json";
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    EXPECT_EQ(Files::SetAside(path), path + ".damaged");
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    // The first copy already holds the plain ".damaged" name, so the second gets a number instead
    // of overwriting it.
    EXPECT_EQ(Files::SetAside(path), path + ".damaged-2");
    // SetAside moves the file, which leaves the original path free for a new one.
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path + ".damaged"), "first");
    EXPECT_EQ(Files::ReadText(path + ".damaged-2"), "second");
}

TEST(FilesTest, DirectoriesAreCreatedAndDeletedRecursively) {
    TestSupport::TempDir dir;
    const std::string saves = dir / "data/Saves";
    ASSERT_TRUE(Files::CreateDirectories(saves));
    ASSERT_TRUE(Files::WriteAtomic(saves + "/金币.save", "12"));
    EXPECT_TRUE(Files::IsDirectory(saves));
    EXPECT_TRUE(Files::DeleteRecursive(dir / "data"));
    EXPECT_FALSE(Files::Exists(saves));
    EXPECT_TRUE(Files::DeleteRecursive(dir / "data")) << "deleting what is not there succeeds";
    // No value means the file could not be read, which differs from an empty string for a file
    // that is empty.
    EXPECT_EQ(Files::ReadText(saves + "/金币.save"), std::nullopt);
    EXPECT_EQ(Files::ReadText(dir.Path()), std::nullopt) << "a directory is not read as text";
}

TEST(FilesTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    TestSupport::TempDir dir;
    const std::string fifo = dir / "fifo.save";
    // Opening a FIFO for reading normally waits for a writer, so a reader that opens the path
    // without care would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string big = dir / "big.save";
    // One byte above the limit, the smallest size that must be refused.
    ASSERT_TRUE(Files::WriteAtomic(big, std::string(Files::MaxReadBytes + 1, ' ')));
    const std::string endless = dir / "endless.save";
    // /dev/zero never reaches an end, and the link hides it behind an ordinary name. The type
    // check must therefore look at the link's target, which also lets the link to a regular file
    // below be read.
    std::filesystem::create_symlink("/dev/zero", endless);
    const std::string folder = dir / "folder.save";
    ASSERT_TRUE(Files::CreateDirectories(folder));
    const std::string linked = dir / "linked.save";
    ASSERT_TRUE(Files::WriteAtomic(dir / "target", "{}"));
    std::filesystem::create_symlink(dir / "target", linked);

    const struct {
        std::string path;
        const char* why;
    } refused[] = {{fifo, "not a regular file"}, {endless, "not a regular file"}, {folder, "not a regular file"},
                   {big, "larger than"}, {dir / "missing.save", "No such file"}};
    for (const auto& c : refused) {
        std::string why;
        EXPECT_EQ(Files::ReadText(c.path, &why), std::nullopt) << c.path;  // a FIFO would block here
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
    EXPECT_EQ(Files::ReadText(linked), "{}") << "a link to a regular file is read";
    EXPECT_EQ(Files::ReadText(dir / "target"), "{}");
}

TEST(FilesTest, StaleTemporariesOfInterruptedWritesAreRemoved) {
    TestSupport::TempDir dir;
    // A child that has exited and been reaped stands for a writer that was killed.
    pid_t gone = ::fork();
    // _exit ends the child at once, so it neither runs the rest of this test nor the exit handlers
    // and buffered output copied from the parent.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // A temporary name is the target's name, ".tmp.", the writer's process id and a number. This
    // id belongs to a process that no longer exists, so its file counts as abandoned.
    const std::string stale = dir / ("钱币.save.tmp." + std::to_string(gone) + ".3");
    const std::string mine = dir / ("卡牌库.save.tmp." + std::to_string(::getpid()) + ".1");
    const std::string alive = dir / "背包.save.tmp.1.2";  // pid 1 always runs
    // Each of these must survive for its own reason: a writer that still runs, a finished save, a
    // process id that is not a number, and a name without the final number.
    const std::string kept[] = {alive, dir / "钱币.save", dir / "notes.tmp.x.1", dir / "a.save.tmp.12"};
    for (const std::string& path : {stale, mine}) ASSERT_TRUE(Files::WriteAtomic(path, "{"));
    for (const std::string& path : kept) ASSERT_TRUE(Files::WriteAtomic(path, "{}"));
    LogCapture capture;
    // The two removed are the file of the exited child and the one carrying this process's own id.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 2);
    EXPECT_FALSE(Files::Exists(stale));
    EXPECT_FALSE(Files::Exists(mine)) << "this process writes nothing while it cleans up";
    for (const std::string& path : kept) EXPECT_TRUE(Files::Exists(path)) << path;
    EXPECT_TRUE(capture.Contains("interrupted save", LogLevel::Warning));
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir / "absent"), 0) << "a missing folder is no error";
}

} // namespace
