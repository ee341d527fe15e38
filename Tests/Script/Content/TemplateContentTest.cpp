/*
 * Gathers the prefab paths and bind point keys that design rows, configs and script literals name,
 * loads the prefabs and checks that each carries the components the game looks up on it. The
 * helpers build the sets; the tests pass paths to Template and inspect the loaded object without
 * instantiating it, except for the toast, which is shown through its manager. A loop over an empty
 * set would pass without checking a thing, so tests that filter paths first assert that some were
 * found.
 */
#include <string>

#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Script/Battle/Unit/UnitAnim.h"
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Script/Battle/Unit/UnitBindPoint.h"
#include "Script/Battle/Unit/UnitMove.h"
#include "Script/Battle/Unit/UnitRotate.h"
#include "Script/DesingerTables/UnitAnimInfo.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/RectTransform.h"
#include "Script/UI/Hud/Hud.h"
#include "Script/UI/ToastManager.h"
#include "Tests/Script/Content/ContentFixture.h"
#include "Tests/Script/Content/ContentPaths.h"

using namespace ContentTest;

namespace {

// The Ref from Load is dropped on return, so the pointer relies on the resource system to keep the
// asset alive. It points at the loaded template itself and not at a copy, so a change made through
// it would be seen by later users of the same asset. Null means the load gave nothing; callers
// test for that before they dereference it.
Engine::GameObject* Template(const std::string& path) { return Engine::Resources::Load<Engine::GameObject>(path).Get(); }

// Covers the object itself and what hangs below it. Where a component has to sit on the root, the
// tests call GetComponent directly instead.
template <typename T>
bool Has(const Engine::GameObject& object) {
    return bool(object.GetComponentInChildren<T>(true));
}

// The screens and the hand own the interface templates and check them with their own tests.
bool OwnedByTheBoard(const std::string& path) {
    // rfind with position 0 can match only at the very start, so each comparison is a prefix test.
    // "Prefabs/Hud/x" gives 0 for the second one and is left out, while "Prefabs/Bullet/BulletObj"
    // gives npos for all three and stays.
    return path.rfind("Prefabs/UI/", 0) != 0 && path.rfind("Prefabs/Hud/", 0) != 0 &&
           path.rfind("Prefabs/Effect/ui/", 0) != 0;
}

// The set merges paths named by more than one source, so each template is loaded and reported
// once.
std::set<std::string> NamedTemplates() {
    std::set<std::string> all;
    // The braced list holds its own copies of the three results until the loop ends, so the
    // reference stays valid throughout.
    for (const NamedMedia& found : {FromDesignRows(), FromConfigs(), FromScriptLiterals()})
        for (const std::string& path : found.templates)
            if (OwnedByTheBoard(path)) all.insert(path);
    return all;
}

// Takes the effects lists and not the templates lists, and leaves the configs out, so its result
// is a different selection from that of NamedTemplates.
std::set<std::string> NamedEffects() {
    std::set<std::string> all;
    for (const NamedMedia& found : {FromDesignRows(), FromScriptLiterals()})
        for (const std::string& path : found.effects)
            if (OwnedByTheBoard(path)) all.insert(path);
    return all;
}

// The carrier needs a point for every key the rows use and for the ones the code asks for by name.
std::set<std::string> NamedBindPoints() {
    // Works on a copy of the rows' keys; inserting a fixed key that a row already uses changes
    // nothing.
    std::set<std::string> keys = FromDesignRows().bindPoints;
    keys.insert({"Body", "Hurt", "HurtBlock", "Block", "Bullet", "SkillName", "Attack", "Flag"});
    return keys;
}

} // namespace

TEST_F(ShippedContent, EveryTemplateTheRowsConfigsAndScriptsNameLoadsWithoutAnError) {
    // The capture has to exist before the paths are gathered and loaded. An entry of any level
    // that it holds at the end becomes a failure, even if all the pointers were good.
    Engine::LogCapture log;
    const std::set<std::string> paths = NamedTemplates();
    // The rows alone name dozens of effects; a walk that finds few has lost track of them.
    ASSERT_GT(paths.size(), 50u);
    for (const std::string& path : paths) EXPECT_NE(Template(path), nullptr) << path;
    for (const Engine::LogEntry& entry : log.Entries()) ADD_FAILURE() << "logged while loading: " << entry.message;
}

TEST_F(ShippedContent, EveryEffectHasALengthToBeShownFor) {
    const std::set<std::string> effects = NamedEffects();
    ASSERT_GT(effects.size(), 40u);
    EXPECT_TRUE(effects.count("Prefabs/Effect/死亡和复活效果")) << "the death effect is named in code, not in a row";
    for (const std::string& path : effects) {
        Engine::GameObject* effect = Template(path);
        if (!effect) continue;  // reported by the loading test
        // The shown object must carry it on its root: a sight effect without one is thrown away.
        Engine::Ref<Battle::SightEffect> sight = effect->GetComponent<Battle::SightEffect>();
        // ASSERT_TRUE leaves the test, so the first effect without a SightEffect hides the state
        // of those after it. The EXPECT lines below only record a failure and let the loop go on.
        ASSERT_TRUE(sight) << path;
        // The accepted range is above 0 and up to 3 inclusive.
        EXPECT_GT(sight->duration, 0.0f) << path;
        EXPECT_LE(sight->duration, 3.0f) << path << " would outstay the action";
        EXPECT_TRUE(Has<Engine::SpriteRenderer>(*effect)) << path << " shows nothing";
    }
}

TEST_F(ShippedContent, FighterCarrierHoldsTheFighterAndEveryBindPoint) {
    Engine::GameObject* carrier = Template("Prefabs/Character/CharacterObj");
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(carrier->GetComponent<Battle::ChaState>());
    EXPECT_TRUE(carrier->GetComponent<Hud>());
    EXPECT_TRUE(carrier->GetComponent<Battle::UnitMove>());
    EXPECT_TRUE(carrier->GetComponent<Battle::UnitAnim>());
    EXPECT_TRUE(carrier->GetComponent<Battle::UnitRotate>());
    Engine::Ref<Battle::UnitBindManager> points = carrier->GetComponent<Battle::UnitBindManager>();
    ASSERT_TRUE(points);
    for (const std::string& key : NamedBindPoints()) EXPECT_NE(points->GetBindPointByKey(key), nullptr) << key;
    // The child is looked up by its name and then asked for the component, so renaming the object
    // breaks this as surely as removing ViewContainer from it.
    Engine::Transform* container = carrier->GetTransform().Find("ViewContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->GetGameObject().GetComponent<Battle::ViewContainer>());
    // The look's animations must be the ones played: an animator on the carrier would be found first.
    EXPECT_FALSE(carrier->GetComponent<Engine::Animator>());
}

TEST_F(ShippedContent, EveryFighterLookCanPlayTheActorSetAndShowsPortraitAndFrame) {
    // The shared set of animations that each look is measured against; it must be present, because
    // the loop below dereferences it.
    const Battle::AnimTable& actor = DesingerTables::UnitAnimInfo::data["Actor"];
    ASSERT_TRUE(actor);
    std::set<std::string> looks;
    // Here the prefix test is kept when it matches, so only paths below Prefabs/Character/ enter
    // the set.
    for (const std::string& path : FromConfigs().templates)
        if (path.rfind("Prefabs/Character/", 0) == 0) looks.insert(path);
    ASSERT_FALSE(looks.empty());
    for (const std::string& path : looks) {
        SCOPED_TRACE(path);
        Engine::GameObject* look = Template(path);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->GetComponent<Battle::ChaFlip>()) << "the death flip turns the look";
        Engine::Ref<Engine::Animator> animator = look->GetComponentInChildren<Engine::Animator>(true);
        ASSERT_TRUE(animator);
        // Each variant needs a state in the look's animator whatever its weight. An animation
        // added to the Actor entry therefore has to be added to every look as well.
        for (const auto& [key, entry] : *actor)
            for (const auto& [variant, weight] : entry.animations) EXPECT_TRUE(animator->HasState(variant.animName)) << key;
        for (const char* part : {"icon", "border"}) {
            Engine::Transform* child = look->GetTransform().Find(part);
            ASSERT_NE(child, nullptr) << part;
            EXPECT_TRUE(child->GetGameObject().GetComponent<Engine::SpriteRenderer>()) << part;
        }
    }
}

TEST_F(ShippedContent, BulletAndAreaCarriersHoldTheirStateMotionAndLookContainer) {
    struct Case {
        const char* path;
        // A plain function pointer, so that one loop can ask for a different state component in
        // each case. The lambdas below capture nothing and therefore convert to it.
        bool (*hasState)(const Engine::GameObject&);
    };
    const Case cases[] = {
        {"Prefabs/Bullet/BulletObj", [](const Engine::GameObject& o) { return bool(o.GetComponent<Battle::BulletState>()); }},
        {"Prefabs/Aoe/AoeObj", [](const Engine::GameObject& o) { return bool(o.GetComponent<Battle::AoeState>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::GameObject* carrier = Template(c.path);
        ASSERT_NE(carrier, nullptr);
        EXPECT_TRUE(c.hasState(*carrier));
        EXPECT_TRUE(carrier->GetComponent<Battle::UnitMove>());
        EXPECT_TRUE(carrier->GetComponent<Battle::UnitRotate>());
        Engine::Ref<Battle::ViewContainer> container = carrier->GetComponentInChildren<Battle::ViewContainer>(true);
        ASSERT_TRUE(container);
        // The search that found the container also covers the carrier itself, so the addresses are
        // compared to rule out a container placed on the root.
        EXPECT_NE(&container->GetGameObject(), carrier) << "the look goes below the carrier";
    }
}

// The SightEffect has to be on the root, while the SpriteFill may be on a child.
TEST_F(ShippedContent, CardBackCarriesTheReviveFill) {
    Engine::GameObject* back = Template("Prefabs/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetComponent<Battle::SightEffect>());
    EXPECT_TRUE(Has<Battle::SpriteFill>(*back));
}

TEST_F(ShippedContent, EnvironmentsDrawBehindTheBoard) {
    std::set<std::string> environments;
    for (const std::string& path : FromConfigs().templates)
        if (path.rfind("Prefabs/environment/", 0) == 0) environments.insert(path);
    ASSERT_FALSE(environments.empty());
    for (const std::string& path : environments) {
        Engine::GameObject* environment = Template(path);
        ASSERT_NE(environment, nullptr) << path;
        // One layer that draws too high is enough to fail, so the whole list is checked and not
        // just the first renderer found.
        auto renderers = environment->GetComponentsInChildren<Engine::SpriteRenderer>(true);
        ASSERT_FALSE(renderers.empty()) << path;
        for (const auto& renderer : renderers) {
            EXPECT_TRUE(renderer->sprite) << path;
            EXPECT_LT(renderer->sortingOrder, 0) << path << " would cover the fighters";
        }
    }
}

TEST_F(ShippedContent, ToastTemplateShowsAMessageThroughTheToastManager) {
    // Tweens are global state: the reset here drops what earlier tests left running, and the one
    // at the end drops what showing the toast may have started.
    Engine::TweenManager::Reset();
    Engine::GameObject* toast = Template("Prefabs/UI/Toast");
    ASSERT_NE(toast, nullptr);
    Engine::Ref<Engine::GameObject> layer = Engine::GameObject::CreateWith<Engine::RectTransform>("ToastLayer");
    Manager::ToastManager* manager = Manager::ToastManager::Instance();
    manager->ToastTemplate = Engine::Ref<Engine::GameObject>(toast);
    manager->CreatToast("未解锁");
    ASSERT_EQ(manager->ToastList.size(), 1u);
    Engine::Ref<Manager::ToastHandler> shown = manager->ToastList.front();
    ASSERT_TRUE(shown->image && shown->text) << "the copy's handler must point into the copy";
    // Compares addresses: the text's parent must be the shown toast. A handler still pointing into
    // the template would have the right text component but the wrong parent.
    EXPECT_EQ(&shown->text->GetGameObject().GetTransform().Parent()->GetGameObject(), &shown->GetGameObject());
    EXPECT_EQ(shown->text->text, "未解锁");
    EXPECT_TRUE(shown->GetGameObject().ActiveInHierarchy());
    Engine::TweenManager::Reset();
}
