/*
 * Checks how objects and components are found and ordered in the transform tree. Searches through
 * GameObject by name, path or tag see only objects that are active together with all their
 * ancestors, whereas Transform::Find also reaches inactive children. Results follow the hierarchy
 * depth first, in sibling order, and marked objects drop out at once. Tests that use Tree compare
 * pointers with its fields, which tells objects of the same name apart.
 */
#include "RuntimeTestSupport.h"

namespace {

// Root
//   Panel
//     Button        (tag "Player")
//     Hidden        (inactive)
//       Deep
//   Panel           (a second child of the same name)
// Other             (inactive root)
//   Button
struct Tree {
    // Fields are initialised in the order they are declared, so a parent must stand above its
    // children. The same order sets the sibling order that many expected results depend on.
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* hidden = GameObject::Create("Hidden", panel->transform());
    GameObject* deep = GameObject::Create("Deep", hidden->transform());
    GameObject* panel2 = GameObject::Create("Panel", root->transform());
    GameObject* other = GameObject::Create("Other");
    GameObject* otherButton = GameObject::Create("Button", other->transform());

    // Deep and the second Button are left active themselves; they are inactive only through their
    // parents.
    Tree() {
        button->SetTag("Player");
        hidden->SetActive(false);
        other->SetActive(false);
    }
};

// Has no callbacks of its own and is found only where a test adds it. Deriving from Behaviour also
// lets a look-up by base type be checked.
class Marker : public Behaviour {
public:
    explicit Marker(int id) : id(id) {}
    int id;
};

}  // namespace

class HierarchyTest : public RuntimeTest {};

TEST_F(HierarchyTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    struct Case {
        bool parentActive, childActive, expectedChild;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "parent " << c.parentActive << " child " << c.childActive);
        GameObject* parent = GameObject::Create("P");
        GameObject* child = GameObject::Create("C", parent->transform());
        GameObject* grandchild = GameObject::Create("G", child->transform());
        parent->SetActive(c.parentActive);
        child->SetActive(c.childActive);
        EXPECT_EQ(child->activeInHierarchy(), c.expectedChild);
        // The grandchild is never switched itself, so its state follows from those above it. With
        // the parent off and the child on, both child and grandchild are inactive in the
        // hierarchy.
        EXPECT_EQ(grandchild->activeInHierarchy(), c.expectedChild);
        EXPECT_TRUE(grandchild->activeSelf());
        // Removes this case's objects before the next case creates others with the same names.
        Restart();
    }
}

TEST_F(HierarchyTest, FindByNameAndPath) {
    Tree tree;
    struct Case {
        const char* query;
        GameObject* expected;
    };
    // A path needs each of its objects active, just as a plain name does, so
    // Root/Panel/Hidden/Deep gives null here although Transform::Find reaches it. A leading slash
    // makes no difference for these paths.
    const Case cases[] = {
        {"Root", tree.root},
        {"Button", tree.button},  // the active one; the one under the inactive root is skipped
        {"Panel", tree.panel},    // the first in hierarchy order
        {"Hidden", nullptr},      // inactive
        {"Deep", nullptr},        // under an inactive object
        {"Other", nullptr},       // inactive root
        {"Root/Panel/Button", tree.button},
        {"/Root/Panel/Button", tree.button},
        {"Root/Panel/Hidden/Deep", nullptr},
        {"Root/Missing", nullptr},
        {"Other/Button", nullptr},
        {"Nothing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(GameObject::Find(c.query), c.expected);
    }
}

TEST_F(HierarchyTest, TransformFindReachesInactiveChildren) {
    Tree tree;
    struct Case {
        Transform* from;
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {tree.root->transform(), "Panel", tree.panel},
        {tree.root->transform(), "Panel/Hidden/Deep", tree.deep},
        {tree.panel->transform(), "Hidden", tree.hidden},
        {tree.panel->transform(), "Deep", nullptr},  // grandchildren only through a path
        {tree.other->transform(), "Button", tree.otherButton},
        {tree.root->transform(), "Panel/Nope", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Transform* found = c.from->Find(c.path);
        // Find returns null for a missing path, so the result is checked before its object is
        // asked for.
        EXPECT_EQ(found ? found->gameObject() : nullptr, c.expected);
    }
}

TEST_F(HierarchyTest, FindSkipsObjectsBeingDestroyed) {
    Tree tree;
    Object::Destroy(tree.panel);
    // No frame has run since Destroy: the mark on Panel already hides the Button below it, and the
    // other Button is under an inactive root.
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Panel"), tree.panel2);
    EXPECT_EQ(tree.root->transform()->Find("Panel"), tree.panel2->transform());
}

TEST_F(HierarchyTest, FindByTag) {
    Tree tree;
    // Deep has the tag too but sits under the inactive Hidden, so neither tag search returns it.
    tree.deep->SetTag("Player");
    tree.panel2->SetTag("Player");
    // Button comes before the second Panel because the first Panel's whole subtree is visited
    // before its next sibling.
    EXPECT_EQ(GameObject::FindWithTag("Player"), tree.button);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"),
              (std::vector<GameObject*>{tree.button, tree.panel2}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(tree.root->CompareTag("Untagged"));
}

TEST_F(HierarchyTest, ComponentLookUpsOrderAndActivity) {
    Tree tree;
    auto* onRoot = tree.root->AddComponent<Marker>(1);
    auto* onButton = tree.button->AddComponent<Marker>(2);
    auto* onDeep = tree.deep->AddComponent<Marker>(3);
    // Added last, yet listed second from the root: results go object by object, and by order of
    // adding only within one object.
    auto* secondOnRoot = tree.root->AddComponent<Marker>(4);

    EXPECT_EQ(tree.root->GetComponent<Marker>(), onRoot);
    EXPECT_EQ(tree.root->GetComponents<Marker>(), (std::vector<Marker*>{onRoot, secondOnRoot}));
    EXPECT_EQ(tree.panel->GetComponentInChildren<Marker>(), onButton);
    // The search starts at an inactive object, so it finds nothing unless inactive ones are asked
    // for.
    EXPECT_EQ(tree.hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(tree.hidden->GetComponentInChildren<Marker>(true), onDeep);
    EXPECT_EQ(tree.root->GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{onRoot, secondOnRoot, onButton}));
    EXPECT_EQ(tree.root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{onRoot, secondOnRoot, onButton, onDeep}));
    EXPECT_EQ(onDeep->GetComponentInParent<Marker>(), onDeep);
    EXPECT_EQ(tree.deep->transform()->GetComponentInParent<Marker>(), onDeep);
    // Climbs from Hidden over Panel, which has no marker, to Root. That the starting object is
    // inactive doesn't matter here.
    EXPECT_EQ(tree.hidden->GetComponentInParent<Marker>(), onRoot);
    EXPECT_EQ(tree.root->GetComponent<Behaviour>(), onRoot);

    Object::Destroy(onRoot);
    // The marked component is passed over at once, so the second one takes its place before any
    // frame runs.
    EXPECT_EQ(tree.root->GetComponent<Marker>(), secondOnRoot);
}

TEST_F(HierarchyTest, SetParentRefusesCycles) {
    Tree tree;
    // Deep is a descendant of Root, so this would close a loop, as would the next line, which
    // makes Panel its own parent. Both are refused with one problem each, and the old parents
    // stay.
    tree.root->transform()->SetParent(tree.deep->transform());
    tree.panel->transform()->SetParent(tree.panel->transform());
    EXPECT_EQ(tree.root->transform()->parent(), nullptr);
    EXPECT_EQ(tree.panel->transform()->parent(), tree.root->transform());
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(HierarchyTest, SiblingOrder) {
    Tree tree;
    Transform* root = tree.root->transform();
    GameObject* third = GameObject::Create("Third", root);
    // New children go to the end: the two Panels have indices 0 and 1.
    EXPECT_EQ(third->transform()->GetSiblingIndex(), 2);
    third->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), third->transform());
    EXPECT_EQ(root->GetChild(1), tree.panel->transform());
    // The order goes from Third, Panel, second Panel to Third, second Panel, Panel.
    tree.panel->transform()->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), tree.panel->transform());
    // With three children the valid indices are 0 to 2; outside them GetChild returns null.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(GameObject::Find("Panel"), tree.panel2);  // hierarchy order follows sibling order
}
