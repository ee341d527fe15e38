/*
 * Checks that an Any gives its value back only as the exact kind it was stored as, and that a
 * wrong read throws an error naming the kinds. A record stored by value is a copy, while a stored
 * shared_ptr still reaches the original.
 */
#include "Engine/Core/Any.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

struct Launcher {
    std::string id;
    float radius = 0.0f;
};

TEST(AnyTest, KindsStayExact) {
    AnyArray args = {5, 5.0f, 2.5, true, "Body", std::string("x"), glm::vec3(1, 2, 3), nullptr};
    EXPECT_TRUE(args[0].Is<int>());
    // Numbers are not converted: 5 stays an int although a float could hold it.
    EXPECT_FALSE(args[0].Is<float>());
    EXPECT_TRUE(args[1].Is<float>());
    EXPECT_FALSE(args[1].Is<double>());
    EXPECT_TRUE(args[2].Is<double>());
    EXPECT_TRUE(args[3].Is<bool>());
    EXPECT_TRUE(args[4].Is<std::string>()) << "a string literal is stored as a string";
    EXPECT_EQ(args[4].Get<std::string>(), "Body");
    EXPECT_EQ(args[6].Get<glm::vec3>(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(args[7].IsNull());
}

TEST(AnyTest, WrongKindReadsNameBothKinds) {
    Any value = 3;
    try {
        (void)value.Get<float>();
        FAIL() << "an int must not read as a float";
    } catch (const AnyKindError& e) {
        EXPECT_STREQ(e.what(), "wrong kind of value: expected float, got int");
    }
    EXPECT_THROW((void)Any().Get<std::string>(), AnyKindError);
    EXPECT_EQ(Any().Kind(), "null");
    // TryGet answers a wrong kind with null where Get throws.
    EXPECT_EQ(value.TryGet<float>(), nullptr);
    ASSERT_NE(value.TryGet<int>(), nullptr);
}

TEST(AnyTest, RecordsAreHeldByValueOrShared) {
    Launcher launcher{"aoe", 1.5f};
    Any byValue = launcher;
    launcher.radius = 9.0f;
    EXPECT_FLOAT_EQ(byValue.Get<Launcher>().radius, 1.5f) << "a copy, not a reference";

    auto shared = std::make_shared<Launcher>(Launcher{"bullet", 0.45f});
    Any byPointer = shared;
    shared->radius = 2.0f;
    EXPECT_FLOAT_EQ(byPointer.Get<std::shared_ptr<Launcher>>()->radius, 2.0f);
    // The pointer and the record it points to are different kinds, so Is does not look through the
    // pointer.
    EXPECT_FALSE(byPointer.Is<Launcher>());
    try {
        (void)byValue.Get<int>();
        FAIL();
    } catch (const AnyKindError& e) {
        // Only part of the message is matched, so a namespace in front of the type's name does no
        // harm.
        EXPECT_NE(std::string(e.what()).find("Launcher"), std::string::npos) << e.what();
    }
}

} // namespace
