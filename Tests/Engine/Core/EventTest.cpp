/*
 * Checks how Event keeps and calls its listeners by invoking it and comparing what the listeners
 * recorded with what was expected. Listener appends a line per call to a log shared by pointer, so
 * the order across several listeners is visible, while ListenerObject merely counts. Listeners are
 * removed by the id that Add returns or by the pair of object and function.
 */
#include "Engine/Core/Event.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { log->push_back(name + ":other"); }
    void OnConst(int) const { log->push_back(name + ":const"); }
};

// Derives from Object, unlike Listener, so that the event can find out that the object was freed.
struct ListenerObject : Object {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

TEST(EventTest, MemberBindingsAreRemovedByObjectAndFunction) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> changed;
    changed.Add(&a, &Listener::OnValue);
    changed.Add(&a, &Listener::OnOther);
    changed.Add(&b, &Listener::OnValue);
    const Listener& constB = b;
    changed.Add(&constB, &Listener::OnConst);
    EXPECT_TRUE(changed.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(changed.Remove(&a, &Listener::OnValue)) << "already removed";
    // OnConst is bound, but to b, and a binding matches on both parts.
    EXPECT_FALSE(changed.Remove(&a, &Listener::OnConst)) << "same function, other object";
    changed.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:other", "b:1", "b:const"}));
    EXPECT_TRUE(changed.Remove(&constB, &Listener::OnConst));
    EXPECT_EQ(changed.Count(), 2u);
}

TEST(EventTest, ListenerIdsRemoveOneLambdaEvenWhenTheSameOneIsAddedTwice) {
    int calls = 0;
    Event<> fired;
    auto callback = [&] { ++calls; };
    ListenerId first = fired.Add(callback);
    fired.Add(callback);
    EXPECT_TRUE(fired.Remove(first));
    EXPECT_FALSE(fired.Remove(first));
    fired.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fired.Count(), 1u);
}

TEST(EventTest, RemovalDuringInvokeSkipsTheRemovedAndAdditionsWaitForTheNextInvoke) {
    std::vector<std::string> log;
    Listener later{&log, "later"};
    Event<int> changed;
    // Declared ahead of the first listener, which captures it by reference and reads it during
    // Invoke, after the real id has been stored.
    ListenerId secondId = 0;
    // The first listener removes the two after it, one by id and one by binding.
    changed.Add([&](int) {
        log.push_back("first");
        changed.Remove(secondId);
        changed.Remove(&later, &Listener::OnValue);
        changed.Add([&](int) { log.push_back("added"); });
    });
    secondId = changed.Add([&](int) { log.push_back("second"); });
    changed.Add(&later, &Listener::OnValue);
    changed.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    changed.Invoke(8);
    // The first listener also ran again here and added one more, which would be heard in a third
    // Invoke; its two removals found nothing left.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    LogCapture capture;
    int calls = 0;
    Event<> fired;
    fired.Add([] { throw std::runtime_error("listener broke"); });
    fired.Add([&] { ++calls; });
    fired.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("listener broke", LogLevel::Error));
}

TEST(EventTest, ABindingToAFreedObjectIsDroppedInsteadOfCalled) {
    Event<int> changed;
    auto kept = std::make_unique<ListenerObject>();
    auto freed = std::make_unique<ListenerObject>();
    changed.Add(kept.get(), &ListenerObject::OnValue);
    changed.Add(freed.get(), &ListenerObject::OnValue);
    freed.reset();
    changed.Invoke(1);
    EXPECT_EQ(kept->calls, 1);
    // The dead binding is gone from the list after the Invoke, not just skipped.
    EXPECT_EQ(changed.Count(), 1u);
}

} // namespace
