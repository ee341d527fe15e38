/*
 * Checks how a persistent singleton is created on demand and how it is found again after the
 * registered one is destroyed. Jukebox stands in for a manager and counts its creation steps, and
 * CountNamed shows whether an extra object was made.
 */
#include "Engine/Core/GameObject.h"
#include "Script/Core/PersistentSingleton.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;

namespace {

// A singleton with a creation step of its own, as the managers have.
class Jukebox : public GameUtility::PersistentSingleton<Jukebox> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The override replaces the base step, so it has to be called by name for the singleton's
        // own work to happen.
        PersistentSingleton::Awake();
        ++awakes;
    }
};

// Looks at the root objects of the loaded scenes and not at their children.
int CountNamed(const std::string& name) {
    int count = 0;
    for (Engine::Scene* scene : Engine::World::LoadedScenes())
        for (const auto& root : scene->RootObjects())
            if (root && root->Name() == name) ++count;
    return count;
}

} // namespace

class PersistentSingletonTest : public GameDataTest {};

TEST_F(PersistentSingletonTest, MissingInstanceIsCreatedOnceUnderTheClassName) {
    // Starts before the first Instance call, so the missing warning below covers the creation too.
    Engine::LogCapture log;
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "Jukebox");
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(CountNamed("Jukebox"), 1);
    EXPECT_EQ(first->GetGameObject().GetScene(), &Engine::World::PersistentScene());
    EXPECT_FALSE(log.Contains("Instance is already exist!"));
}

TEST_F(PersistentSingletonTest, ALostInstanceIsFoundAgainInTheScenesWithAWarning) {
    Engine::Ref<Jukebox> placed = Engine::GameObject::Create("placed")->AddComponent<Jukebox>();
    Engine::Ref<Jukebox> newer = Engine::GameObject::Create("newer")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), newer.Get()) << "the last one created registered itself";
    Engine::Destroy(newer);
    Engine::LogCapture log;
    EXPECT_EQ(Jukebox::Instance(), placed.Get());
    EXPECT_TRUE(log.Contains("Instance is already exist!", Engine::LogLevel::Warning));
    // A freshly made instance would carry the class name; the one found is still called "placed".
    EXPECT_EQ(CountNamed("Jukebox"), 0) << "nothing new was made";
}
