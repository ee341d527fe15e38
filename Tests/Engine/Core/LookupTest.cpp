/*
 * Checks which objects and components the lookups find in small hierarchies with inactive parts.
 * Lookups that start from a transform or object are told apart from global ones: Transform::Find
 * sees inactive children, component searches below an object include them on request, and global
 * searches skip them.
 */
#include "Tests/Engine/Core/WorldFixture.h"

using namespace Engine;

namespace {

class LookupTest : public EngineTest::WorldTest {};

struct Marker : Component {};
// Derived from Marker so that searches for the base type must also find it.
struct SpecialMarker : Marker {};

// root ─ power ─ text
//      └ hidden (inactive) ─ deep
TEST_F(LookupTest, FindsChildrenByNameAndPathAndActiveObjectsGlobally) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> power = GameObject::Create("power", &root->GetTransform());
    Ref<GameObject> text = GameObject::Create("text", &power->GetTransform());
    Ref<GameObject> hidden = GameObject::Create("hidden", &root->GetTransform());
    Ref<GameObject> deep = GameObject::Create("deep", &hidden->GetTransform());
    // deep is not switched off itself; it becomes inactive through its parent.
    hidden->SetActive(false);

    EXPECT_EQ(root->GetTransform().Find("power"), &power->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("power/text"), &text->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("hidden/deep"), &deep->GetTransform()) << "child lookup sees inactive ones";
    EXPECT_EQ(root->GetTransform().Find("power/missing"), nullptr);
    EXPECT_EQ(root->GetTransform().Find("text"), nullptr) << "a name finds direct children only";

    EXPECT_EQ(GameObject::Find("text"), text);
    EXPECT_EQ(GameObject::Find("root/power/text"), text);
    EXPECT_FALSE(GameObject::Find("deep")) << "global lookup sees active objects only";
    EXPECT_FALSE(GameObject::Find("hidden"));
}

TEST_F(LookupTest, ComponentLookupsInChildrenAndParents) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> hidden = GameObject::Create("hidden", &root->GetTransform());
    Ref<GameObject> shown = GameObject::Create("shown", &root->GetTransform());
    Ref<GameObject> leaf = GameObject::Create("leaf", &shown->GetTransform());
    hidden->AddComponent<SpecialMarker>();
    Ref<Marker> shownMarker = shown->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_FALSE(root->GetComponent<Marker>());
    // hidden comes first among the children but is inactive, so the search goes on to shown.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), shownMarker);
    // With inactive objects included, hidden is reached first, and the cast tells its marker from
    // the plain one.
    EXPECT_TRUE(root->GetComponentInChildren<Marker>(true).As<SpecialMarker>()) << "depth first, inactive included";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), shownMarker);
    EXPECT_FALSE(root->GetComponentInParent<Marker>());
    // The search begins at the object itself, not at its parent.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), Ref<Transform>(&leaf->GetTransform()));
}

TEST_F(LookupTest, FindObjectOfTypeSeesEnabledComponentsOfActiveObjectsOnly) {
    Ref<GameObject> first = GameObject::Create("first");
    Ref<Marker> disabled = first->AddComponent<Marker>();
    disabled->SetEnabled(false);
    Ref<GameObject> hidden = GameObject::Create("hidden");
    hidden->AddComponent<SpecialMarker>();
    hidden->SetActive(false);
    Ref<GameObject> shown = GameObject::Create("shown");
    Ref<SpecialMarker> special = shown->AddComponent<SpecialMarker>();

    // Three components match the type: one is disabled and one sits on an inactive object, which
    // leaves this one.
    EXPECT_EQ(World::FindObjectOfType<Marker>(), Ref<Marker>(special));
    EXPECT_EQ(World::FindObjectsOfType<Marker>().size(), 1u);
    Destroy(shown);
    // Takes effect before any flush.
    EXPECT_FALSE(World::FindObjectOfType<Marker>());
}

} // namespace
