/*
 * Checks the two stages of destruction. Destroy marks an object at once, which takes it out of
 * look-ups and further updates, while OnDisable, OnDestroy and the actual removal follow at the
 * end of the frame. The tests read the order of callbacks from the log, use ObjectRef to see
 * whether an object still exists, and count the game objects left over.
 */
#include "RuntimeTestSupport.h"

class DestroyTest : public RuntimeTest {};

TEST_F(DestroyTest, DestroyDuringUpdateIsSafe) {
    // a destroys b's object (later in the update order) and its own object.
    Recorder* a = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    Recorder* b = GameObject::Create("B")->AddComponent<Recorder>(log, "b");
    Recorder* c = GameObject::Create("C")->AddComponent<Recorder>(log, "c");
    // Gets Awake, OnEnable and Start out of the way, so that the cleared log shows one ordinary
    // frame.
    Runtime::Frame();
    log.clear();
    ObjectRef<Recorder> bRef(b);
    a->onUpdate = [b](Recorder& self) {
        Object::Destroy(b->gameObject());
        Object::Destroy(self.gameObject());
        Object::Destroy(self.gameObject());  // twice is harmless
        Object::Destroy(nullptr);
        EXPECT_TRUE(b->isDestroying());
    };
    // Having marked itself during its own Update, a gets no LateUpdate in this frame either.
    Runtime::Frame();
    // b is skipped from the moment it is marked; both go in the order they were asked for.
    EXPECT_EQ(log, (EventLog{"a:Update", "c:Update", "c:LateUpdate", "b:OnDisable", "b:OnDestroy",
                             "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(bRef);
    // Counts game objects, not components: only C is left, though it carries a Transform and a
    // Recorder.
    EXPECT_EQ(Runtime::objectCount(), 1);
    (void)c;
}

TEST_F(DestroyTest, DestroyingAParentTakesTheSubtree) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    GameObject* grandchild = GameObject::Create("G", child->transform());
    parent->AddComponent<Recorder>(log, "p");
    grandchild->AddComponent<Recorder>(log, "g");
    GameObject* sibling = GameObject::Create("S");
    ObjectRef<GameObject> refs[] = {parent, child, grandchild};
    Object::Destroy(parent);
    for (auto& r : refs) EXPECT_TRUE(r);  // still there until the frame ends
    Runtime::Frame();
    for (auto& r : refs) EXPECT_FALSE(r);
    // The whole subtree is disabled, parent first, before the first OnDestroy runs. There is no
    // Start or Update, since the objects were marked before their first frame.
    EXPECT_EQ(log, (EventLog{"p:Awake", "p:OnEnable", "g:Awake", "g:OnEnable", "p:OnDisable", "g:OnDisable",
                             "p:OnDestroy", "g:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("S"), sibling);
    EXPECT_EQ(Runtime::objectCount(), 1);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* first = GameObject::Create("First", parent->transform());
    GameObject* second = GameObject::Create("Second", parent->transform());
    Object::Destroy(first);
    Runtime::Frame();
    // The second child moves from index 1 to 0; no gap stays behind.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
}

TEST_F(DestroyTest, DestroyingOneComponent) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>(log, "r");
    Object::Destroy(r);
    // The mark alone hides the component, before any frame has run.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Runtime::Frame();
    EXPECT_EQ(log, (EventLog{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    // The one component left is the Transform.
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(GameObject::Find("A"), go);

    // A Transform can't be destroyed on its own: the request is reported as a problem and the
    // object keeps it.
    Object::Destroy(go->transform());
    Runtime::Frame();
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(go->transform()->gameObject(), go);
}

TEST_F(DestroyTest, OnDestroyMayDestroyOrCreateOthers) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Recorder>(log, "other");
    Recorder* owner = GameObject::Create("Owner")->AddComponent<Recorder>(log, "owner");
    owner->onDestroy = [other](Recorder&) {
        Object::Destroy(other);
        GameObject::Create("Replacement");
    };
    // The owner is marked before its first frame, so it gets no Start or Update, while the other
    // object runs normally until the owner's OnDestroy destroys it.
    Object::Destroy(owner->gameObject());
    log.clear();
    Runtime::Frame();
    // What OnDestroy destroys goes in the same frame.
    EXPECT_EQ(log, (EventLog{"other:Start", "other:Update", "other:LateUpdate", "owner:OnDisable",
                             "owner:OnDestroy", "other:OnDisable", "other:OnDestroy"}));
    EXPECT_NE(GameObject::Find("Replacement"), nullptr);
    // Only the replacement remains: an object created during the destruction step isn't swept away
    // with the rest.
    EXPECT_EQ(Runtime::objectCount(), 1);
}

TEST_F(DestroyTest, ResetDestroysEverythingWithCallbacks) {
    GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    // Being kept protects an object from scene loads, not from Reset.
    Object::DontDestroyOnLoad(GameObject::Create("Kept")->AddComponent<Recorder>(log, "kept"));
    log.clear();
    // The callbacks run inside this call, without a frame, and each object is finished before the
    // next begins.
    Runtime::Reset(clock);
    EXPECT_EQ(log, (EventLog{"a:OnDisable", "a:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
    EXPECT_EQ(Runtime::objectCount(), 0);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(DestroyTest, AddingToAnObjectBeingDestroyedNeverWakes) {
    GameObject* go = GameObject::Create("A");
    Object::Destroy(go);
    // The object is already marked, so the new component gets no Awake, and therefore no OnEnable,
    // OnDisable or OnDestroy either.
    go->AddComponent<Recorder>(log, "late");
    Runtime::Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Runtime::objectCount(), 0);
}
