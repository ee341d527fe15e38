/*
 * Gives engine tests a clean world and a component that records its lifecycle. WorldTest empties
 * the resource cache and the world before and after each test, and Recorder writes a line to one
 * shared journal from each hook, so a test can compare the order of calls across several
 * components.
 */
#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace EngineTest {

// Each test starts from an empty world and an empty resource cache.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::UnloadAll();
        Engine::World::Reset();
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::World::Reset();
    }
};

// Appends "<tag>.<Hook>" to a shared journal for every lifecycle hook.
class Recorder : public Engine::Component {
public:
    // The journal is a single static list that outlives each test, and the fixture does not clear
    // it, so entries stay until a caller clears them.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Tells recorders apart in the journal; with the default, Awake is noted as "r.Awake".
    std::string tag = "r";

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal().push_back(tag + "." + hook); }
};

} // namespace EngineTest
