/*
 * Checks the transform hierarchy: how local and world placement convert into each other under a
 * moved, turned and scaled parent, and how a parent keeps its list of children in order. The
 * placement tests build a small parent and child, change one of them and compare positions and
 * angles with values worked out by hand. The sibling tests add, destroy, move and reorder
 * children, then read the list by index, by name and as a whole, because these readings must
 * agree. Each test starts in an empty world, which the root count relies on.
 */
#include "Tests/Engine/Core/WorldFixture.h"

#include "Engine/Math/Rotation.h"

#include <glm/gtc/epsilon.hpp>
#include <random>

using namespace Engine;

namespace {

class TransformTest : public EngineTest::WorldTest {};

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    // Compares each component with an absolute tolerance of 1e-4, since values that pass through
    // rotations are rarely exact.
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    glm::vec3 expectedLocalPosition;
    glm::vec3 expectedWorldPosition;
    glm::vec3 expectedLocalEuler;
    glm::vec3 expectedLocalScale;
};

// Parent at (10, 0, 0), turned 90 degrees about z, scaled 2; the child starts at world (10, 2, 0)
// with no rotation and unit scale.
TEST_F(TransformTest, ReparentKeepsOrResetsWorldPlacement) {
    // Keep: the world offset (0, 2, 0) turned back by 90 degrees is (2, 0, 0), and halved for the
    // parent's scale it is (1, 0, 0); the angle -90 reads as 270 and the scale becomes 1 / 2.
    // Reset: the local values stay, so (10, 2, 0) doubles to (20, 4, 0), turns to (-4, 20, 0) and
    // shifts by the parent's 10 to (6, 20, 0).
    const ReparentCase cases[] = {
        {"keep", true, {1, 0, 0}, {10, 2, 0}, {0, 0, 270}, {0.5f, 0.5f, 0.5f}},
        {"reset", false, {10, 2, 0}, {6, 20, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new pair, because SetParent changes the child's local values in the
        // keep case.
        Ref<GameObject> parent = GameObject::Create("parent");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
        parent->GetTransform().SetLocalScale({2, 2, 2});
        Ref<GameObject> child = GameObject::Create("child");
        child->GetTransform().SetPosition({10, 2, 0});

        child->GetTransform().SetParent(&parent->GetTransform(), c.worldPositionStays);
        EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), c.expectedLocalPosition));
        EXPECT_TRUE(Near(child->GetTransform().Position(), c.expectedWorldPosition));
        EXPECT_TRUE(Near(child->GetTransform().LocalEulerAngles(), c.expectedLocalEuler));
        EXPECT_TRUE(Near(child->GetTransform().LocalScale(), c.expectedLocalScale));
        EXPECT_EQ(child->GetTransform().Parent(), &parent->GetTransform());
    }
}

TEST_F(TransformTest, UnparentingKeepsWorldPlacementAndMakesARoot) {
    Ref<GameObject> parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({0, 5, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 180, 0});
    Ref<GameObject> child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The half turn about y maps the local (1, 0, 0) to (-1, 0, 0), and the parent's height adds
    // 5.
    EXPECT_TRUE(Near(child->GetTransform().Position(), {-1, 5, 0}));
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 180, 0}));

    // Called without the second argument, SetParent keeps the world placement, so the former world
    // values become the local ones.
    child->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), {-1, 5, 0}));
    EXPECT_TRUE(Near(child->GetTransform().LocalEulerAngles(), {0, 180, 0}));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    EXPECT_EQ(World::ActiveScene().RootCount(), 2);
}

// World angles and placements read once are read anew after a change above.
TEST_F(TransformTest, WorldAnglesAndPlacementsFollowAParentThatMovesAfterAReading) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalEulerAngles({0, 0, 10});
    // This reading and the SetPosition after it come before the parent moves on purpose: a world
    // angle or placement remembered from here would make the checks below fail.
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 0, 10}));
    child->GetTransform().SetPosition({1, 0, 0});

    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalPosition({5, 0, 0});
    // Turns about the same axis add up: 90 from the parent and 10 from the child.
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 0, 100}));
    child->GetTransform().SetPosition({5, 3, 0});
    // The world offset from the parent is (0, 3, 0); turned back by 90 degrees it lies along the
    // parent's own x axis as (3, 0, 0).
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), {3, 0, 0}));
    child->GetTransform().SetLocalEulerAngles({0, 0, 20});
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 0, 110}));
}

TEST_F(TransformTest, EulerAnglesRoundTripThroughRotation) {
    const glm::vec3 angles[] = {{0, 0, 0}, {0, 0, 45}, {0, 90, 0}, {0, 200, 30}, {30, 60, 90}, {0, 0, 359}};
    for (const glm::vec3& euler : angles) {
        glm::vec3 back = Rotation::ToEuler(Rotation::FromEuler(euler));
        EXPECT_TRUE(Near(back, euler));
    }
    // ToEuler reports angles from 0 up to 360, so a negative turn comes back as its positive
    // equivalent. The round trip above therefore uses only angles within that range.
    EXPECT_TRUE(Near(Rotation::ToEuler(Rotation::FromEuler({0, 0, -90})), {0, 0, 270}));
}

TEST_F(TransformTest, RefusesCyclesAndKeepsSiblingOrder) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b", &a->GetTransform());
    LogCapture log;
    // b is already a child of a, so this would close a loop. The call leaves a as a root and logs
    // one error.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Errors(), 1);

    Ref<GameObject> c = GameObject::Create("c", &a->GetTransform());
    Ref<GameObject> d = GameObject::Create("d", &a->GetTransform());
    // The children were added as b, c, d; moving d to the front shifts the other two back by one
    // without swapping them.
    d->GetTransform().SetAsFirstSibling();
    std::vector<std::string> order;
    for (Transform* child : a->GetTransform().Children()) order.push_back(child->GetGameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c"}));
    EXPECT_EQ(c->GetTransform().GetSiblingIndex(), 2);
}

// Children leaving one by one, oldest first or from the middle, by destruction or by a new parent:
// every way of reading the rest sees them in order, without gaps.
TEST_F(TransformTest, ChildrenThatLeaveLeaveNoGapsAndTheRestKeepTheirOrder) {
    Ref<GameObject> canvas = GameObject::Create("canvas");
    Ref<GameObject> elsewhere = GameObject::Create("elsewhere");
    std::vector<Ref<GameObject>> labels;
    for (int i = 0; i < 10; ++i) labels.push_back(GameObject::Create(std::to_string(i), &canvas->GetTransform()));
    Transform& parent = canvas->GetTransform();
    auto names = [&parent] {
        std::string joined;
        for (Transform* child : parent.Children()) joined += child->GetGameObject().Name();
        return joined;
    };
    // A destroyed child leaves its parent's list at once: the count and indices below change
    // although FlushDestroyed has not run yet.
    Destroy(labels[0].Get());
    Destroy(labels[1].Get());
    EXPECT_EQ(parent.ChildCount(), 8);
    EXPECT_EQ(parent.GetChild(0)->GetGameObject().Name(), "2");
    labels[5]->GetTransform().SetParent(&elsewhere->GetTransform());
    Destroy(labels[2].Get());
    // With 0, 1, 2 and 5 gone the list is 3, 4, 6, 7, 8, 9, which puts 4 at index 1.
    EXPECT_EQ(labels[4]->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("7"), &labels[7]->GetTransform());
    EXPECT_EQ(parent.Find("5"), nullptr);
    EXPECT_EQ(names(), "346789");
    // More than half gone at once, then a newcomer goes last.
    for (int i : {3, 4, 6, 7}) Destroy(labels[std::size_t(i)].Get());
    Ref<GameObject> late = GameObject::Create("L", &parent);
    EXPECT_EQ(names(), "89L");
    late->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(names(), "L89");
    Destroy(canvas.Get());
    // Destroying the canvas takes its children along. Label 8 was never destroyed directly, yet
    // after the flush its reference tests false.
    World::FlushDestroyed();
    EXPECT_FALSE(labels[8]);
}

// A long mixed run of arrivals, departures (destroyed or moved away), returns and moves within the
// list, with reads only now and then so several changes pile up between them, checked against a
// plain list of the names after each read.
TEST_F(TransformTest, SiblingOrderAndIndicesFollowEveryChangeLikeAPlainList) {
    Ref<GameObject> canvas = GameObject::Create("canvas");
    Ref<GameObject> elsewhere = GameObject::Create("elsewhere");
    Transform& parent = canvas->GetTransform();
    std::vector<Ref<GameObject>> model;
    std::vector<Ref<GameObject>> away;
    // The fixed seed makes each run repeat the same sequence of operations, so a failing step
    // number can be reproduced.
    std::mt19937 random(7);
    auto pick = [&random](std::size_t size) { return std::size_t(random() % size); };
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        // Out of ten values, four create a child, two destroy one, and one each moves a child
        // away, brings one back or reorders the list; 9 changes nothing, nor does 7 while no child
        // is away. An empty model forces a creation, so pick never divides by zero.
        const unsigned op = random() % 10;
        if (op < 4 || model.empty()) {
            model.push_back(GameObject::Create(std::to_string(made++), &parent));
        } else if (op < 6) {
            const std::size_t at = pick(model.size());
            Destroy(model[at].Get());
            model.erase(model.begin() + std::ptrdiff_t(at));
        } else if (op == 6) {
            const std::size_t at = pick(model.size());
            model[at]->GetTransform().SetParent(&elsewhere->GetTransform());
            // The reference is copied to the other list before the erase, after which the same
            // index would name the next child.
            away.push_back(model[at]);
            model.erase(model.begin() + std::ptrdiff_t(at));
        } else if (op == 7 && !away.empty()) {
            const std::size_t at = pick(away.size());
            away[at]->GetTransform().SetParent(&parent);
            // A child that returns goes to the end, not to its former place.
            model.push_back(away[at]);
            away.erase(away.begin() + std::ptrdiff_t(at));
        } else if (op == 8) {
            const std::size_t from = pick(model.size());
            // Reaches from -2 to size + 1, so indices beyond both ends are tried as well. With
            // five children that is -2 to 6.
            const int to = int(random() % (model.size() + 4)) - 2;
            Ref<GameObject> moved = model[from];
            moved->GetTransform().SetSiblingIndex(to);
            model.erase(model.begin() + std::ptrdiff_t(from));
            // The erase comes first, so the target is clamped to the shortened list: with five
            // children and a target of 6, four remain and the moved one is inserted at 4, the end.
            model.insert(model.begin() + std::clamp<std::ptrdiff_t>(to, 0, std::ptrdiff_t(model.size())), moved);
        }
        // Skips the reads in about three of four steps. Reading after every step would never test
        // several changes that are settled together.
        if (random() % 4) continue;
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(parent.ChildCount(), int(model.size()));
        for (std::size_t i = 0; i < model.size(); ++i) {
            EXPECT_EQ(parent.GetChild(int(i)), &model[i]->GetTransform());
            EXPECT_EQ(model[i]->GetTransform().GetSiblingIndex(), int(i));
        }
    }
    // The loop may end on steps that were not read, so the whole list is compared once more.
    std::vector<Transform*> expected;
    for (const Ref<GameObject>& child : model) expected.push_back(&child->GetTransform());
    EXPECT_EQ(parent.Children(), expected);
}

} // namespace
