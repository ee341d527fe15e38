/*
 * Checks that Ref handles turn absent when their object is marked destroyed, stay so after it is
 * freed, and then compare equal to empty ones.
 */
#include "Engine/Core/Object.h"

#include <gtest/gtest.h>

namespace {

class Thing : public Engine::Object {
public:
    void Kill() { MarkDestroyed(); }
};

TEST(Ref, AbsentAfterMarkAndAfterFree) {
    auto thing = std::make_unique<Thing>();
    Engine::Ref<Thing> ref(thing.get());
    Engine::Ref<Thing> other(thing.get());
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref, other);
    thing->Kill();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->InstanceId(), Engine::MissingReferenceError);
    thing.reset();
    // Asked after the memory is gone, so the handle cannot rely on the object itself.
    EXPECT_FALSE(other);
}

TEST(Ref, AbsentHandlesCompareEqualPresentOnlyItself) {
    Thing a, b;
    Engine::Ref<Thing> ra(&a), rb(&b), none;
    EXPECT_NE(ra, rb);
    a.Kill();
    b.Kill();
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(ra, none);
}

} // namespace
