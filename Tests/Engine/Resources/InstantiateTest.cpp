/*
 * Checks how object trees are copied, both from live objects and from templates loaded as
 * resources. A copy must point at its own parts wherever the original pointed inside its tree, and
 * keep references to anything outside it. Field values have to be in place before Awake runs, and
 * Awake has run by the time Instantiate returns. Templates stay inactive and hidden from lookup by
 * name, and references to them are saved as resource paths.
 */
#include "Tests/Engine/Resources/ResourceFixture.h"

#include "Engine/Core/Instantiate.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class InstantiateTest : public ResourceTest {};

TEST_F(InstantiateTest, CopyRemapsReferencesIntoItselfAndKeepsOutsideOnes) {
    Ref<GameObject> outside = GameObject::Create("outside");
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> body = GameObject::Create("body", &root->GetTransform());
    Ref<TestMarker> marker = body->AddComponent<TestMarker>();
    Ref<TestUnitView> view = root->AddComponent<TestUnitView>();
    view->hits = 4;
    // Set to a non-default value so that a copy made by plain member-wise copying would be
    // noticed.
    view->undeclared = 99;
    view->body = body;
    view->bar = Ref<Transform>(&body->GetTransform());
    view->marker = marker;
    view->outside = outside;

    // Given a component, Instantiate copies the whole object it sits on, children included, and
    // returns the matching component of the copy.
    Ref<TestUnitView> copy = Instantiate(*view);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, view);
    Transform* copiedBody = copy->GetTransform().Find("body");
    ASSERT_NE(copiedBody, nullptr);
    // Compared with the child found in the copied tree, because a reference still aimed at the
    // original body would also be non-null.
    EXPECT_EQ(copy->body.Get(), &copiedBody->GetGameObject());
    EXPECT_EQ(copy->bar.Get(), copiedBody);
    EXPECT_EQ(copy->marker, copiedBody->GetGameObject().GetComponent<TestMarker>());
    EXPECT_EQ(copy->outside, outside) << "a reference out of the copied tree stays";
    EXPECT_EQ(copy->hits, 4);
    EXPECT_EQ(copy->hitsSeenInAwake, 4) << "fields are copied before Awake";
    EXPECT_EQ(copy->undeclared, 0) << "undeclared fields start at their defaults";
    EXPECT_EQ(view->body, body) << "the original is untouched";
}

TEST_F(InstantiateTest, TemplateIsHeldInactiveAndItsCopyWakesBeforeReturning) {
    Ref<GameObject> unit = Resources::Load<GameObject>("Prefabs/Unit");
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->ActiveInHierarchy());
    // The -1 is the value the field holds until Awake records something.
    EXPECT_EQ(unit->GetComponent<TestUnitView>()->hitsSeenInAwake, -1) << "a template never wakes";
    EXPECT_FALSE(GameObject::Find("Unit"));

    Ref<GameObject> parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    Ref<GameObject> copy = Instantiate(*unit, &parent->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    Ref<TestUnitView> view = copy->GetComponent<TestUnitView>();
    // Read straight after Instantiate with no frame in between, so Awake must have run inside the
    // call and seen the loaded value.
    EXPECT_EQ(view->hitsSeenInAwake, 7);
    // The parent's (10, 0, 0) plus the template's local (1, 2, 0). Keeping the world position
    // instead would give (1, 2, 0).
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(11, 2, 0)) << "local placement kept under the parent";
    EXPECT_EQ(view->body.Get(), &copy->GetTransform().Find("Body")->GetGameObject());
    EXPECT_EQ(view->bar.Get(), copy->GetTransform().Find("Body/Bar"));
    EXPECT_EQ(view->skill, Resources::Load<TestSkill>("Config/Skill/Alpha")) << "asset references are shared";
    // Waking the copy must not switch on a child that is inactive by its own setting.
    EXPECT_FALSE(copy->GetTransform().Find("Body/Bar")->GetGameObject().ActiveSelf());
    // The name matched nothing while just the template existed, and now finds the copy.
    EXPECT_EQ(GameObject::Find("Unit"), copy);
}

TEST_F(InstantiateTest, TemplateReferencesStayOnTheTemplateAndSaveByResourcePath) {
    Ref<GameObject> launcher = Resources::Load<GameObject>("Prefabs/Launcher");
    ASSERT_TRUE(launcher);
    Ref<GameObject> unit = Resources::Load<GameObject>("Prefabs/Unit");
    Ref<TestUnitView> copy = Instantiate(*launcher)->GetComponent<TestUnitView>();
    // The other template lies outside the launcher's tree, so it is neither copied nor
    // instantiated along with it.
    EXPECT_EQ(copy->outside, unit);
    EXPECT_EQ(copy->body.Get(), &copy->GetGameObject()) << "the empty path is the root";

    // Naming the copy's object as the root lets references inside its tree be saved as paths
    // relative to it.
    SaveContext context{&copy->GetGameObject()};
    Json saved = Serialization::ToJson(*copy, &context);
    // The saved spelling differs in case from the path loaded above, though both stand for the
    // same template.
    EXPECT_EQ(saved["outside"], Json({{"resource", "prefabs/UNIT"}}));
    EXPECT_EQ(saved["body"], "");
    // A null reference is saved as JSON null, which keeps it distinct from the empty path that
    // means the root.
    EXPECT_EQ(saved["skill"], nullptr);
}

TEST_F(InstantiateTest, TransformSubclassesLoadAndCopyWithTheirFields) {
    Ref<GameObject> panel = Resources::Load<GameObject>("Prefabs/Panel");
    ASSERT_TRUE(panel);
    // The cast succeeds only if the object was built with the subclass as its transform, not with
    // a plain Transform.
    auto* rect = dynamic_cast<TestRectTransform*>(&panel->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, glm::vec2(100, 50));
    EXPECT_EQ(rect->LocalPosition(), glm::vec3(3, 0, 0));

    Ref<GameObject> copy = Instantiate(*panel);
    auto* copiedRect = dynamic_cast<TestRectTransform*>(&copy->GetTransform());
    ASSERT_NE(copiedRect, nullptr);
    EXPECT_EQ(copiedRect->size, glm::vec2(100, 50));
    // Children need the right transform type too, not just the root, and it can be found like
    // other components.
    EXPECT_TRUE(copy->GetTransform().Find("Label")->GetGameObject().GetComponent<TestRectTransform>());
    EXPECT_TRUE(GameObject::CreateWith<TestRectTransform>("made")->GetComponent<TestRectTransform>());
}

} // namespace
