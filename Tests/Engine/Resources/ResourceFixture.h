/*
 * Clears the engine's static state around a test and points resource loading at the fixture
 * folder, so that tests built on it start alike.
 */
#pragma once
#include "Tests/Engine/Core/WorldFixture.h"
#include "Tests/Engine/Resources/TestTypes.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/SceneManager.h"

namespace EngineTest {

// A world whose resource folder is the test fixtures.
class ResourceTest : public WorldTest {
protected:
    void SetUp() override {
        Engine::Scheduler::Reset();
        Engine::Time::Reset();
        Engine::Application::Reset();
        Engine::SceneManager::Reset();
        WorldTest::SetUp();
        Engine::Resources::SetRoot(CARDGAME_FIXTURES "/Engine/Resources");
    }
    // The usual root is put back so that later tests in the same process don't read the fixtures.
    void TearDown() override {
        WorldTest::TearDown();
        Engine::Scheduler::Reset();
        Engine::SceneManager::Reset();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    }
};

} // namespace EngineTest
