/*
 * Checks how a font file is chosen when some candidates cannot be opened. The fixture prepares one
 * working path, one file that is no font and one path with no file, and the tests feed them in
 * through the candidate list, the environment variable and the fallback list. The chosen font is
 * remembered between calls, so Font::Shutdown must follow a change of these sources before the
 * next lookup. The last test also checks that a run which needs text refuses to start without a
 * font.
 */
#include "Engine/Render/Font.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Presentation.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A file that exists but is no font, and a path where nothing is.
class FontFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops a font remembered from an earlier test, so the path below is resolved afresh.
        Font::Shutdown();
        good = Font::ResolvedPath();
        if (good.empty()) GTEST_SKIP() << "no CJK font installed";
        // The process id keeps test processes that run at the same time out of each other's files.
        const auto dir = std::filesystem::temp_directory_path() / ("font-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        damaged = (dir / "damaged.ttf").string();
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(damaged) << "not a font at all";
        missing = (dir / "missing.ttf").string();
        if (const char* env = std::getenv("CARDGAME_FONT")) savedEnv = env;
    }
    void TearDown() override {
        if (savedEnv) ::setenv("CARDGAME_FONT", savedEnv->c_str(), 1);
        else ::unsetenv("CARDGAME_FONT");
        // The sources are put back first and the shutdown comes last, so the next test does not
        // inherit a font chosen from this one's settings.
        Font::SetPath("");
        Font::SetFallbacks(Font::SystemFallbacks());
        Font::Shutdown();
        // The path is empty when the setup skipped before making the folder, and then there is
        // nothing to remove.
        if (!damaged.empty()) std::filesystem::remove_all(std::filesystem::path(damaged).parent_path());
    }

    std::string good, damaged, missing;
    std::optional<std::string> savedEnv;
};

TEST_F(FontFallbackTest, TheFirstCandidateThatOpensIsUsedAndEveryFailureIsNamed) {
    struct Case {
        const char* what;
        std::vector<std::string> candidates;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"damaged, then a font", {damaged, good}, true},
        {"missing, damaged, then a font", {missing, damaged, good}, true},
        {"missing and damaged only", {missing, damaged}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string chosen, failures;
        TTF_Font* font = Font::OpenFirst(c.candidates, 24, chosen, failures);
        EXPECT_EQ(font != nullptr, c.opens);
        if (font) {
            // The good font stands last in its lists, so choosing it proves that the failures
            // before it did not end the search.
            EXPECT_EQ(chosen, good);
            // OpenFirst hands the open font to the caller, who has to close it.
            TTF_CloseFont(font);
        } else {
            EXPECT_NE(failures.find(missing + ": no such file"), std::string::npos) << failures;
            // For a file that exists the reason comes from trying to open it, so only the path and
            // the separator are checked, not the wording.
            EXPECT_NE(failures.find(damaged + ": "), std::string::npos) << failures;
        }
    }
}

TEST_F(FontFallbackTest, ADamagedFontFileIsReplacedByTheNextOfTheListAndSaidOnce) {
    ::setenv("CARDGAME_FONT", damaged.c_str(), 1);
    // Makes the next Get choose again, now with the damaged file named by the variable.
    Font::Shutdown();
    LogCapture log;
    ASSERT_NE(Font::Get(32), nullptr);
    // A second size opens the font again. If the choice were not remembered, the damaged file
    // would be tried and reported a second time.
    ASSERT_NE(Font::Get(20), nullptr);
    EXPECT_EQ(Font::ResolvedPath(), good) << "the damaged file is passed over";
    int warnings = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.message.find(damaged) != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log.Errors(), 0);
    std::string error;
    EXPECT_TRUE(Font::Usable(error)) << error;
}

TEST_F(FontFallbackTest, WithNoFontThatOpensARunThatDrawsIsRefusedWithTheReason) {
    ::setenv("CARDGAME_FONT", damaged.c_str(), 1);
    // With the variable set to the damaged file, no candidate is left that opens.
    Font::SetFallbacks({missing});
    Font::Shutdown();
    {
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Font::Usable(error));
        EXPECT_NE(error.find(damaged + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(missing + ": no such file"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        // Failure reaches the caller as a null font and not as a crash or an exception.
        EXPECT_EQ(Font::Get(12), nullptr);
        // Usable and Get both ran into the failure, yet one error is logged between them.
        EXPECT_EQ(log.Errors(), 1) << "said once, not once per size";
    }
    struct Case {
        bool headless;
        std::string screenshot;
        bool starts;
    };
    // Only a headless run without a picture draws no text. A window run fails before any window.
    for (const Case& c : {Case{true, "", true}, Case{true, "shot.png", false}, Case{false, "", false}}) {
        PresentationSettings settings;
        settings.headless = c.headless;
        settings.screenshotPath = c.screenshot;
        std::string error;
        const bool started = Presentation::Start(settings, error);
        EXPECT_EQ(started, c.starts) << c.headless << " " << c.screenshot;
        if (!c.starts) {
            EXPECT_NE(error.find("no font can be opened"), std::string::npos) << error;
        }
        // Stopped only after a successful start, so the next case begins with nothing running.
        if (started) Presentation::Stop();
    }
    Font::SetFallbacks(Font::SystemFallbacks());
}

} // namespace
