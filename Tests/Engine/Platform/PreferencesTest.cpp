/*
 * Exercises the key-value preference store against real files in temporary folders. Most tests
 * write through one store, or plant a file by hand, and then open a second store on the same path,
 * so what is compared has gone through the disk and not through memory. The damage tests also
 * capture the log and look for the file that was moved aside under a ".damaged" suffix. The last
 * test covers the shared game store, which has to be reloaded after the data folder changes.
 */
#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Engine/Platform/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;

namespace {

TEST(PreferencesTest, FloatsAreWrittenAsTheirShortestTextAndReadBackTheSame) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.8f, "0.8"}, {0.1f, "0.1"}, {0.3f, "0.3"}, {1.0f, "1.0"}, {0.0f, "0.0"},
                          {1.0f / 3.0f, "0.33333334"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"},
                          {-0.25f, "-0.25"}};
    for (const Case& c : cases) {
        TestSupport::TempDir dir;
        const std::string path = dir / "Preferences.json";
        // The temporary store is gone at the end of this statement, so the value must have reached
        // the file by then without a separate save call.
        PreferenceStore(path).SetFloat("BGMVolume", c.value);
        std::optional<std::string> text = Files::ReadText(path);
        ASSERT_TRUE(text);
        // The newline after the number makes the match cover the whole value: without it "0.3"
        // would also be found in "0.33333334".
        EXPECT_NE(text->find(std::string("\"BGMVolume\": ") + c.text + "\n"), std::string::npos) << *text;
        // Compared exactly, not nearly: the short text must parse back to the same float.
        EXPECT_EQ(PreferenceStore(path).GetFloat("BGMVolume"), c.value) << c.text;
    }
}

TEST(PreferencesTest, ValuesKeepTheirKindAndSurviveAReopen) {
    TestSupport::TempDir dir;
    // TempDir creates only its own root, so the "data" folder is absent and the store has to
    // create it.
    const std::string path = dir / "data/Preferences.json";
    {
        PreferenceStore store(path);
        // The folder is still empty here, so a missing file reads as having no keys and gives back
        // the caller's default.
        EXPECT_FALSE(store.HasKey("BGMIsMute"));
        EXPECT_FLOAT_EQ(store.GetFloat("BGMVolume", 1.0f), 1.0f);
        store.SetInt("BGMIsMute", 1);
        store.SetFloat("BGMVolume", 0.8f);
        store.SetString("Name", "玩家");
        store.SetInt("Temp", 3);
        store.DeleteKey("Temp");
    }
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("BGMIsMute"), 1);
    EXPECT_EQ(reopened.GetFloat("BGMVolume"), 0.8f);
    EXPECT_EQ(reopened.GetString("Name"), "玩家");
    EXPECT_FALSE(reopened.HasKey("Temp"));
    // Another kind reads as the default.
    EXPECT_EQ(reopened.GetInt("BGMVolume", -1), -1);
    // A kind mismatch gives the default without conversion. The exception is an integer read as a
    // float, checked last, where 1 becomes 1.0.
    EXPECT_EQ(reopened.GetFloat("Name", -1.0f), -1.0f);
    EXPECT_EQ(reopened.GetString("BGMIsMute", "none"), "none");
    EXPECT_EQ(reopened.GetFloat("BGMIsMute", -1.0f), 1.0f) << "a number of either kind reads as a float";
}

TEST(PreferencesTest, ADamagedFileIsSetAsideAndDefaultsAreUsed) {
    // Well-formed JSON nested 200000 deep: its brackets balance, so only the depth is wrong. A
    // parser that recurses without a limit would run out of stack here.
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // Besides broken text, this holds valid JSON of the wrong shape: an array at the top, and a
    // list or an object as a value.
    const std::string damaged[] = {"{\"BGMIsMute\": 1,", "[1, 2]", "", "\xff\xfe garbage", deep,
                                   "{\"BGMIsMute\": 1, \"list\": [1]}", "{\"BGMVolume\": {\"v\": 1}}"};
    for (const std::string& content : damaged) {
        // Cut to 40 characters so that a failure on the deep case does not print 400000 brackets.
        SCOPED_TRACE(content.substr(0, 40));
        TestSupport::TempDir dir;
        const std::string path = dir / "Preferences.json";
        ASSERT_TRUE(Files::WriteAtomic(path, content));
        LogCapture capture;
        PreferenceStore store(path);
        EXPECT_TRUE(capture.Contains("damaged", LogLevel::Warning));
        // Two of the contents do set this key to 1 before the damage. Reading 0 shows that no
        // half-read values are kept.
        EXPECT_EQ(store.GetInt("BGMIsMute", 0), 0);
        EXPECT_EQ(Files::ReadText(path + ".damaged"), content) << "nothing is lost";
        store.SetInt("BGMIsMute", 1);
        EXPECT_EQ(PreferenceStore(path).GetInt("BGMIsMute"), 1) << "a fresh file replaces it";
    }
}

TEST(PreferencesTest, AFifoIsSetAsideInsteadOfBlockingTheStart) {
    TestSupport::TempDir dir;
    const std::string path = dir / "Preferences.json";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);  // opening it to read would block for ever
    {
        LogCapture capture;
        PreferenceStore store(path);
        // The store has to look at the file's type before opening it, since with no writer the
        // open itself would hang.
        EXPECT_TRUE(capture.Contains("not a regular file", LogLevel::Warning));
        store.SetInt("BGMIsMute", 1);
    }
    // The pipe was renamed, which frees the path for the regular file that SetInt wrote.
    EXPECT_TRUE(Files::Exists(path + ".damaged"));
    EXPECT_EQ(PreferenceStore(path).GetInt("BGMIsMute"), 1);
}

TEST(PreferencesTest, AFileWithoutReadPermissionIsSetAsideNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
    TestSupport::TempDir dir;
    const std::string locked = dir / "locked.json";
    ASSERT_TRUE(Files::WriteAtomic(locked, "{\"BGMIsMute\": 1}"));
    ::chmod(locked.c_str(), 0);
    LogCapture capture;
    PreferenceStore store(locked);
    EXPECT_TRUE(capture.Contains("damaged", LogLevel::Warning));
    EXPECT_TRUE(Files::Exists(locked + ".damaged")) << "the player's settings are kept for a look";
}

TEST(PreferencesTest, OutOfRangeIntegersReadAsAbsent) {
    TestSupport::TempDir dir;
    const std::string path = dir / "Preferences.json";
    // 99999999999 is far above 2147483647, the largest 32-bit int, and its negative is far below
    // the smallest. Both must give the default 7, not a wrapped or clamped number.
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"big\": 99999999999, \"small\": -99999999999, \"ok\": -5}"));
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("big", 7), 7);
    EXPECT_EQ(store.GetInt("small", 7), 7);
    EXPECT_EQ(store.GetInt("ok", 7), -5);
}

TEST(PreferencesTest, TheGameStoreLivesInTheDataFolder) {
    TestSupport::TempDir dir;
    Paths::SetDataDir(dir.Path());
    // The reload has to come after the folder is set, so that the shared store works on the new
    // path.
    Preferences::Reload();
    Preferences::SetFloat("UIVolume", 0.5f);
    EXPECT_EQ(PreferenceStore(dir / "Preferences.json").GetFloat("UIVolume"), 0.5f);
    // Put back in the same order before the temporary folder is removed, so later tests do not use
    // a store that points into it.
    Paths::SetDataDir("");
    Preferences::Reload();
}

} // namespace
