/*
 * Checks how a list of arguments becomes either options to run with or a message and an exit code.
 * Parse reports through its result: run says whether to go on, options holds the values, and
 * message and exitCode matter when the program should stop. The tests cover accepted values with
 * their limits, refused arguments, and the help text.
 */
#include "Engine/Platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

TEST(CommandLineTest, AcceptedOptionsFillTheOptions) {
    // Mixes both ways of giving a value, "--seed=42" and "--frames 120", which must work side by
    // side. Level 0 is a valid choice here, so it must not be mistaken for no level.
    CommandLineResult result = CommandLine::Parse(std::vector<std::string>{
        "--headless", "--data-dir", "/tmp/d", "--seed=42", "--frames", "120", "--screenshot", "shot.png", "--level",
        "0", "--autoplay", "--max-seconds", "2.5", "--trace", "t.json"});
    ASSERT_TRUE(result.run) << result.message;
    const CommandLineOptions& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.level, 0);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.maxSeconds, 2.5);
    EXPECT_EQ(o.trace, "t.json");

    // Both ends of the allowed range are included. The comparison is exact, so the text must parse
    // to the same double as the literal beside it.
    for (auto [text, seconds] : {std::pair{"0.02", 0.02}, std::pair{"1e9", 1e9}}) {
        CommandLineResult edge = CommandLine::Parse(std::vector<std::string>{"--max-seconds", text});
        ASSERT_TRUE(edge.run) << text << ": " << edge.message;
        EXPECT_EQ(edge.options.maxSeconds, seconds) << "one frame and the longest run are both allowed";
    }

    CommandLineResult none = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_TRUE(none.run);
    EXPECT_FALSE(none.options.headless);
    // An absent option stays empty instead of taking a default number, so a caller can tell it
    // from a given one.
    EXPECT_FALSE(none.options.frames.has_value());
}

TEST(CommandLineTest, BadArgumentsExitWithStatusTwoAndUsage) {
    struct Row {
        std::vector<std::string> args;
        // Only a part of the message, searched for as a substring, so a row can stop before the
        // details that follow.
        const char* expectedError;
    };
    // A value must be read to its end, so "12x" fails although it starts with a number, and
    // 99999999999 fails because it does not fit a 32-bit integer. An option name after "--frames"
    // is not taken as its value. The last two rows are well formed one by one and fail only as a
    // combination, as both options depend on --level.
    const Row rows[] = {
        {{"--windowed"}, "unknown option '--windowed'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--frames", "99999999999"}, "--frames needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a non-negative whole number"},
        {{"--level", "-1"}, "--level needs a whole number of at least 0"},
        // Below one frame no battle frame would run: refused like 0.
        {{"--max-seconds", "0"}, "--max-seconds needs a number of seconds from 0.02 (one frame) up to 1000000000, got '0'"},
        {{"--max-seconds", "1e-300"}, "--max-seconds needs a number of seconds from 0.02 (one frame) up to"},
        {{"--max-seconds", "0.0199"}, "--max-seconds needs a number of seconds from 0.02"},
        {{"--max-seconds", "-5"}, "--max-seconds needs a number of seconds from 0.02"},
        {{"--max-seconds", "nan"}, "--max-seconds needs a number of seconds from 0.02"},
        // The frame count of so long a run would overflow.
        {{"--max-seconds", "2e17"}, "--max-seconds needs a number of seconds from 0.02 (one frame) up to 1000000000"},
        {{"--data-dir="}, "--data-dir needs a non-empty value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"battle"}, "unexpected argument 'battle'"},
        {{"--headless", "--autoplay"}, "--autoplay needs --level"},
        {{"--headless", "--trace", "t.json"}, "--trace needs --level"},
    };
    for (const Row& row : rows) {
        CommandLineResult result = CommandLine::Parse(row.args);
        SCOPED_TRACE(row.expectedError);
        EXPECT_FALSE(result.run);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.message.find(row.expectedError), std::string::npos) << result.message;
        // The usage text follows the specific error, so both must be found in the same message.
        EXPECT_NE(result.message.find("usage: CardGame"), std::string::npos);
    }
}

TEST(CommandLineTest, HelpPrintsUsageAndExitsCleanly) {
    CommandLineResult result = CommandLine::Parse(std::vector<std::string>{"--help"});
    EXPECT_FALSE(result.run);
    // Help stops the program as a bad argument does, but with status 0, so scripts do not see it
    // as a failure.
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir DIR", "--seed N", "--frames N", "--screenshot FILE",
                               "--level N", "--autoplay", "--max-seconds T", "--trace FILE"})
        EXPECT_NE(result.message.find(option), std::string::npos) << option;
    EXPECT_NE(result.message.find("0.02 s in a --level battle"), std::string::npos) << "the battle's frame length";
}

} // namespace
