/*
 * Plays short scripts of actions against small scenes and compares the exact callbacks that
 * follow, so an extra call fails a test just as a missing one does. In the table test a scenario's
 * setup fills a fresh Stage, then the loop runs its steps one by one and checks only the log
 * entries written since the step before. The table's lambdas find objects and behaviours again
 * through the Stage's maps. The other tests build their objects directly and cover component
 * construction, a throwing Update and the order of work inside one frame. The world must be reset
 * while a Stage still exists, because its behaviours write into the log it owns.
 */
#include <map>

#include "RuntimeTestSupport.h"

namespace {

// A life-cycle scenario: a list of actions, each followed by the events it must cause.
struct Stage {
    EventLog log;
    std::map<std::string, GameObject*> objects;
    // Plain pointers that own nothing and are not erased on destruction, so a step must not use an
    // entry after the frame that destroyed its behaviour. Reading an unknown id with [] would
    // insert a null pointer.
    std::map<std::string, Recorder*> behaviours;

    // An empty parent name makes a root object. Any other name must already have been made, since
    // at() throws for an unknown one. Reusing a name replaces the map entry, while the earlier
    // object stays in the scene.
    GameObject* Make(const std::string& name, const std::string& parent = {}) {
        GameObject* go = GameObject::Create(name, parent.empty() ? nullptr : objects.at(parent)->transform());
        objects[name] = go;
        return go;
    }
    // On an active object Awake and OnEnable run inside AddComponent, so the id is not yet in the
    // map while they execute. A hook that looks itself up there would not find it.
    Recorder* Add(const std::string& object, const std::string& id) {
        Recorder* r = objects.at(object)->AddComponent<Recorder>(log, id);
        behaviours[id] = r;
        return r;
    }
};

struct Step {
    std::function<void(Stage&)> action;
    // The whole list is compared in order. An empty list is a real check too: the action must
    // cause no call at all.
    EventLog expected;
};

struct Scenario {
    const char* name;
    // Calls logged during setup are not checked, because the loop notes the log's length only
    // afterwards.
    std::function<void(Stage&)> setup;
    std::vector<Step> steps;
};

// Takes the unused Stage so that a plain frame fits the type of Step::action and can stand in the
// table by name.
void frame(Stage&) {
    Runtime::Frame();
}

}  // namespace

class LifecycleTest : public RuntimeTest {};

TEST_F(LifecycleTest, CallsFollowTheEngineOrderingRules) {
    const std::vector<Scenario> scenarios = {
        {"added to an active object",
         [](Stage& s) { s.Make("A"); },
         {
             {[](Stage& s) { s.Add("A", "a"); }, {"a:Awake", "a:OnEnable"}},
             {frame, {"a:Start", "a:Update", "a:LateUpdate"}},
             {frame, {"a:Update", "a:LateUpdate"}},
         }},
        {"added to an inactive object wakes on activation, disabled gets no OnEnable",
         [](Stage& s) { s.Make("A")->SetActive(false); },
         {
             {[](Stage& s) { s.Add("A", "a"); }, {}},
             {frame, {}},
             {[](Stage& s) { s.behaviours["a"]->SetEnabled(false); }, {}},
             {[](Stage& s) { s.objects["A"]->SetActive(true); }, {"a:Awake"}},
             {frame, {}},
             {[](Stage& s) { s.behaviours["a"]->SetEnabled(true); }, {"a:OnEnable"}},
             {frame, {"a:Start", "a:Update", "a:LateUpdate"}},
         }},
        {"deactivating and reactivating does not repeat Awake or Start",
         [](Stage& s) {
             // The frame uses up Awake, OnEnable and Start before the steps begin. Any of them
             // that came back on reactivation would then show up as an extra entry.
             s.Make("A");
             s.Add("A", "a");
             Runtime::Frame();
         },
         {
             {[](Stage& s) { s.objects["A"]->SetActive(false); }, {"a:OnDisable"}},
             {frame, {}},
             {[](Stage& s) { s.objects["A"]->SetActive(true); }, {"a:OnEnable"}},
             {frame, {"a:Update", "a:LateUpdate"}},
         }},
        {"disabling and enabling does not repeat Start",
         [](Stage& s) {
             // Start is used up here as well. The steps disable twice in a row: the second call
             // expects an empty list, since OnDisable follows a change of the flag and not the
             // call itself.
             s.Make("A");
             s.Add("A", "a");
             Runtime::Frame();
         },
         {
             {[](Stage& s) { s.behaviours["a"]->SetEnabled(false); }, {"a:OnDisable"}},
             {[](Stage& s) { s.behaviours["a"]->SetEnabled(false); }, {}},
             {frame, {}},
             {[](Stage& s) { s.behaviours["a"]->SetEnabled(true); }, {"a:OnEnable"}},
             {frame, {"a:Update", "a:LateUpdate"}},
         }},
        {"a parent's activity reaches its children, parents first",
         [](Stage& s) {
             // P comes first because Make looks the parent up by name. In the steps C keeps its
             // own flag while P is off: switching C on under an inactive P logs nothing, and
             // switching P on afterwards enables both.
             s.Make("P");
             s.Make("C", "P");
             s.Add("P", "p");
             s.Add("C", "c");
         },
         {
             {[](Stage& s) { s.objects["P"]->SetActive(false); }, {"p:OnDisable", "c:OnDisable"}},
             {[](Stage& s) { s.objects["P"]->SetActive(true); }, {"p:OnEnable", "c:OnEnable"}},
             {[](Stage& s) { s.objects["C"]->SetActive(false); }, {"c:OnDisable"}},
             {[](Stage& s) { s.objects["P"]->SetActive(false); }, {"p:OnDisable"}},
             {[](Stage& s) { s.objects["C"]->SetActive(true); }, {}},
             {[](Stage& s) { s.objects["P"]->SetActive(true); }, {"p:OnEnable", "c:OnEnable"}},
         }},
        {"reparenting under an inactive parent disables, back to the root enables",
         [](Stage& s) {
             // No frame runs before the move, so Start is still due when A goes under the inactive
             // parent. The frame spent there calls nothing, and the first frame after the return
             // to the root brings Start before Update.
             s.Make("Off")->SetActive(false);
             s.Make("A");
             s.Add("A", "a");
         },
         {
             {[](Stage& s) { s.objects["A"]->transform()->SetParent(s.objects["Off"]->transform()); },
              {"a:OnDisable"}},
             {frame, {}},
             {[](Stage& s) { s.objects["A"]->transform()->SetParent(nullptr); }, {"a:OnEnable"}},
             {frame, {"a:Start", "a:Update", "a:LateUpdate"}},
         }},
        {"destroy: OnDisable then OnDestroy at the end of the frame, no more calls",
         [](Stage& s) {
             // After this frame the behaviour has started and would normally update. The next
             // frame expects only OnDisable and OnDestroy, which shows that an object marked by
             // Destroy gets no further Update even though it still exists until the end of that
             // frame.
             s.Make("A");
             s.Add("A", "a");
             Runtime::Frame();
         },
         {
             {[](Stage& s) { Object::Destroy(s.objects["A"]); }, {}},
             {frame, {"a:OnDisable", "a:OnDestroy"}},
             {frame, {}},
         }},
        {"a disabled behaviour gets only OnDestroy",
         [](Stage& s) {
             // Awake, OnEnable and the one OnDisable all happen here in the setup. The destroying
             // frame must therefore not send OnDisable a second time.
             s.Make("A");
             s.Add("A", "a")->SetEnabled(false);
         },
         {
             {[](Stage& s) { Object::Destroy(s.behaviours["a"]); }, {}},
             {frame, {"a:OnDestroy"}},
         }},
        {"a behaviour that never woke gets no OnDestroy",
         [](Stage& s) {
             // The object is switched off before the behaviour is added, so Awake does not run.
             // OnDestroy is owed only to a behaviour that had its Awake.
             s.Make("A")->SetActive(false);
             s.Add("A", "a");
         },
         {
             {[](Stage& s) { Object::Destroy(s.objects["A"]); }, {}},
             {frame, {}},
         }},
        {"a behaviour added during Update starts in the next frame, Starts before Updates",
         [](Stage& s) {
             s.Make("A");
             s.Add("A", "a")->onUpdate = [&s](Recorder& self) {
                 // The hook runs in each frame, and without this test it would add another "b"
                 // every time. The new behaviour wakes at once, in the middle of a's Update, but
                 // waits for the next frame for Start, Update and LateUpdate.
                 if (!s.behaviours.count("b"))
                     s.behaviours["b"] = self.gameObject()->AddComponent<Recorder>(s.log, "b");
             };
         },
         {
             {frame, {"a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}},
             {frame, {"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
         }},
        {"a behaviour enabled during another's Update starts in the next frame",
         [](Stage& s) {
             s.Make("A");
             s.Make("B");
             // The hook looks "b" up when it runs, so it may be set before "b" is added on the
             // next line. In the second frame it enables a behaviour that is already enabled,
             // which logs nothing.
             s.Add("A", "a")->onUpdate = [&s](Recorder&) { s.behaviours["b"]->SetEnabled(true); };
             s.Add("B", "b")->SetEnabled(false);
             s.log.clear();
         },
         {
             {frame, {"a:Start", "a:Update", "b:OnEnable", "a:LateUpdate"}},
             {frame, {"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
         }},
        {"Awake that deactivates its object gets no OnEnable",
         [](Stage&) {},
         {
             {[](Stage& s) {
                  GameObject* b = s.Make("B");
                  // Turns its own object off from within Awake. The runtime has to look at the
                  // activity again after Awake returns, still inside AddComponent, or "h:OnEnable"
                  // would follow.
                  struct SelfHiding : Behaviour {
                      EventLog* log;
                      explicit SelfHiding(EventLog& l) : log(&l) {}
                      void Awake() override {
                          log->push_back("h:Awake");
                          gameObject()->SetActive(false);
                      }
                      void OnEnable() override { log->push_back("h:OnEnable"); }
                  };
                  b->AddComponent<SelfHiding>(s.log);
              },
              {"h:Awake"}},
         }},
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // Clears out whatever the fixture or the previous scenario left, so that only this
        // scenario's behaviours can write to the new log.
        Restart();
        Stage scene;
        scenario.setup(scene);
        std::size_t seen = scene.log.size();
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            scenario.steps[i].action(scene);
            // TakeNew also moves `seen` to the end of the log. A step that fails therefore does
            // not shift the entries of the next one, and the remaining steps still give useful
            // results.
            EXPECT_EQ(TakeNew(scene.log, seen), scenario.steps[i].expected);
        }
        // Destroying the objects can log further calls such as OnDisable and OnDestroy. These must
        // reach a log that still exists, so the reset cannot be left to the next round, when
        // `scene` is already gone.
        Restart();
    }
}

TEST_F(LifecycleTest, ComponentConstructorAlreadyKnowsItsObject) {
    struct Named : Component {
        std::string seen;
        // Runs before AddComponent has returned, so the owner must be known before construction.
        // If it were not, the text "none" would fail the comparison instead of a null pointer
        // ending the run.
        Named() : seen(gameObject() ? gameObject()->name() : "none") {}
    };
    GameObject* go = GameObject::Create("Holder");
    EXPECT_EQ(go->AddComponent<Named>()->seen, "Holder");
    EXPECT_EQ(go->GetComponent<Named>()->gameObject(), go);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    GameObject* go = GameObject::Create("A");
    // Recorder notes the call before it runs the hook, so "bad:Update" is in the log although the
    // hook throws. The exception ends only that one call: "good" still updates, and "bad" itself
    // still gets its LateUpdate.
    go->AddComponent<Recorder>(log, "bad")->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    go->AddComponent<Recorder>(log, "good");
    Runtime::Frame();
    EXPECT_EQ(log,
              (EventLog{"bad:Awake", "bad:OnEnable", "good:Awake", "good:OnEnable", "bad:Start", "good:Start",
                        "bad:Update", "good:Update", "bad:LateUpdate", "good:LateUpdate"}));
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, FrameRunsThePhasesInOrder) {
    SceneManager::RegisterScene("Next", [&] { log.push_back("scene"); });
    Runtime::SetInputHook([&] { log.push_back("input"); });
    Recorder* a = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    Recorder* b = GameObject::Create("B")->AddComponent<Recorder>(log, "b");
    // Gets Awake, OnEnable and Start out of the way, so that the frame under test holds only the
    // repeating phases.
    Runtime::Frame();
    log.clear();

    // On b: destroying a (in its Update) stops a's own delayed calls and routines at once.
    b->Invoke("call", 0.0f, [&] { log.push_back("invoke"); });
    // The log is passed as a parameter and not captured: the coroutine outlives this temporary
    // lambda, and captures would be gone when it resumes. Its reference parameter still points to
    // the fixture's log.
    b->StartCoroutine([](EventLog& l) -> Coroutine {
        co_await WaitForFrame{};
        l.push_back("routine");
    }(log));
    // The tween gets an object of its own, which nobody destroys in Update. With a duration of 0
    // it completes in its first step, so "tween" marks the tween phase of this same frame.
    GameObject* target = GameObject::Create("T");
    DOTween::DOLocalMove(*target->transform(), Vector3(1, 0, 0), 0.0f).OnComplete([&] {
        log.push_back("tween");
    });
    // Both requests are made early in the frame but take effect at its end. So a misses LateUpdate
    // and is destroyed first, then the scene change removes b, and only then is the new scene
    // built.
    a->onUpdate = [](Recorder& self) {
        Object::Destroy(self.gameObject());
        SceneManager::LoadScene("Next");
    };
    Runtime::Frame();
    EXPECT_EQ(log, (EventLog{"input", "a:Update", "b:Update", "routine", "invoke", "tween", "b:LateUpdate",
                             "a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy", "scene"}));
}
