#include "Tests/Engine/Core/WorldFixture.h"

#include "Engine/Math/Rotation.h"

#include <glm/gtc/epsilon.hpp>

using namespace Engine;

namespace {

class TransformTest : public EngineTest::WorldTest {};

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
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
    const ReparentCase cases[] = {
        {"keep", true, {1, 0, 0}, {10, 2, 0}, {0, 0, 270}, {0.5f, 0.5f, 0.5f}},
        {"reset", false, {10, 2, 0}, {6, 20, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.name);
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
    EXPECT_TRUE(Near(child->GetTransform().Position(), {-1, 5, 0}));
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 180, 0}));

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
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 0, 10}));
    child->GetTransform().SetPosition({1, 0, 0});

    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Near(child->GetTransform().EulerAngles(), {0, 0, 100}));
    child->GetTransform().SetPosition({5, 3, 0});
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
    EXPECT_TRUE(Near(Rotation::ToEuler(Rotation::FromEuler({0, 0, -90})), {0, 0, 270}));
}

TEST_F(TransformTest, RefusesCyclesAndKeepsSiblingOrder) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b", &a->GetTransform());
    LogCapture log;
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Errors(), 1);

    Ref<GameObject> c = GameObject::Create("c", &a->GetTransform());
    Ref<GameObject> d = GameObject::Create("d", &a->GetTransform());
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
    Destroy(labels[0].Get());
    Destroy(labels[1].Get());
    EXPECT_EQ(parent.ChildCount(), 8);
    EXPECT_EQ(parent.GetChild(0)->GetGameObject().Name(), "2");
    labels[5]->GetTransform().SetParent(&elsewhere->GetTransform());
    Destroy(labels[2].Get());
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
    World::FlushDestroyed();
    EXPECT_FALSE(labels[8]);
}

} // namespace
