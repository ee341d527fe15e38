/*
 * Checks that a lazy table runs its build function when first touched, keeps the result for later
 * reads, and refuses missing or repeated keys. Both builders raise a shared counter before doing
 * anything else, so a test can tell a kept table from a rebuilt one, provided it sets the counter
 * to 0 first.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/DesignerScripts/Registry.h"
#include "Script/DesingerTables/Table.h"

using DesingerTables::LazyTable;
using DesingerTables::Table;

namespace {
int builds = 0;

Table<int> Counted() {
    ++builds;
    Table<int> table;
    // "b" goes in before "a", so a table that sorted its keys would fail the order check.
    table.Add("b", 2);
    table.Add("a", 1);
    return table;
}

// A row naming a script that no registry holds stops the build.
Table<Battle::BuffModel> Broken() {
    ++builds;
    Table<Battle::BuffModel> table;
    table.Add("x", Battle::BuffModel("x", "x", {}, 0, 1, 0.0f, "NoSuchScript", nullptr, "", nullptr, "", nullptr, "",
                                     nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr,
                                     Battle::ChaControlState::origin));
    return table;
}
} // namespace

TEST(DesignTable, BuildsOnceKeepsOrderAndRefusesUnknownKeys) {
    constexpr LazyTable<int, &Counted> data{};
    builds = 0;
    EXPECT_EQ(data["a"], 1);
    EXPECT_EQ(data.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(&data.Get(), &data.Get());
    EXPECT_EQ(builds, 1);
    EXPECT_THROW(data["c"], DesingerTables::MissingRowError);
    EXPECT_EQ(data.Find("c"), nullptr);

    Table<int> twice;
    twice.Add("k", 1);
    EXPECT_THROW(twice.Add("k", 2), std::logic_error);
    EXPECT_EQ(twice["k"], 1);
}

TEST(DesignTable, AFailedBuildPublishesNothingAndFailsAgain) {
    constexpr LazyTable<Battle::BuffModel, &Broken> data{};
    builds = 0;
    // Even size() needs the rows, so it starts a build.
    EXPECT_THROW(data.size(), DesignerScripts::MissingScriptError);
    EXPECT_THROW(data["x"], DesignerScripts::MissingScriptError);
    EXPECT_EQ(builds, 2) << "each touch tries the build again";
}
