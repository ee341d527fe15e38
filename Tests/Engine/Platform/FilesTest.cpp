#include "Engine/Platform/Files.h"

#include "Engine/Core/Log.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace {

TEST(FilesTest, AnAtomicWriteStoppedBeforeItsRenameLeavesTheOldFileWhole) {
    TestSupport::TempDir dir;
    const std::string path = dir / "卡牌库.save";
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"old\":1}"));
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Stage("{\"new\":2}"));
        // The process dies here: the new bytes sit in the temporary file, the old file is intact.
        EXPECT_EQ(Files::ReadText(path), "{\"old\":1}");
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
    EXPECT_EQ(Files::SetAside(path), path + ".damaged-2");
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
    EXPECT_EQ(Files::ReadText(saves + "/金币.save"), std::nullopt);
    EXPECT_EQ(Files::ReadText(dir.Path()), std::nullopt) << "a directory is not read as text";
}

} // namespace
