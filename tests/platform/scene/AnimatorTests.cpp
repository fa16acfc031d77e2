/*
 * Checks the Animator as a store of named bools that reports changes, and as a source of per-frame
 * calls. SetBool passes real changes to the callback, while Runtime::Frame drives the frame hook
 * with the clock's step times the animator's speed.
 */
#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/Animator.h"

namespace {

TEST_F(SceneTest, AnimatorBoolsCallBackOnlyOnChange) {
    GameObject* go = GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    std::vector<std::pair<std::string, bool>> changes;
    animator->SetOnParameterChanged(
        [&](const std::string& name, bool value) { changes.emplace_back(name, value); });

    EXPECT_FALSE(animator->GetBool("IsMove"));
    animator->SetBool("IsMove", false);  // already false: no change
    animator->SetBool("IsMove", true);
    animator->SetBool("IsMove", true);
    animator->SetBool("IsRun", true);
    animator->SetBool("IsMove", false);
    // Five calls leave three entries, in call order, since two of them set the value already held.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{
                           {"IsMove", true}, {"IsRun", true}, {"IsMove", false}}));
    EXPECT_FALSE(animator->GetBool("IsMove"));
    EXPECT_TRUE(animator->GetBool("IsRun"));
    EXPECT_TRUE(animator->HasParameter("IsMove"));
    EXPECT_FALSE(animator->HasParameter("IsJump"));
}

TEST_F(SceneTest, AnimatorCallbackThatThrowsIsContained) {
    auto* animator = GameObject::Create("Model")->AddComponent<Animator>();
    animator->SetOnParameterChanged(
        [](const std::string&, bool) { throw std::runtime_error("limb missing"); });
    EXPECT_NO_THROW(animator->SetBool("IsRun", true));
    // The new value is kept even though the callback threw while being told about it.
    EXPECT_TRUE(animator->GetBool("IsRun"));
}

TEST_F(SceneTest, AnimatorFrameHookRunsWhileEnabledWithScaledFrameTime) {
    GameObject* go = GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    std::vector<float> steps;
    animator->SetFrameHook([&](Animator& a, float dt) {
        EXPECT_EQ(&a, animator);
        steps.push_back(dt);
    });
    animator->SetSpeed(2.0f);
    Runtime::Frame();  // first frame: delta 0
    // The hook gets 0.25 s times speed 2, which is 0.5.
    clock_->Advance(0.25);
    Runtime::Frame();
    animator->SetEnabled(false);
    clock_->Advance(0.25);
    Runtime::Frame();
    // The component is enabled again but its object is now inactive, so this frame must not reach
    // the hook either.
    animator->SetEnabled(true);
    go->SetActive(false);
    clock_->Advance(0.25);
    Runtime::Frame();
    go->SetActive(true);
    clock_->Advance(0.1);
    Runtime::Frame();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0], 0.0f);
    EXPECT_FLOAT_EQ(steps[1], 0.5f);
    // The time that passed while disabled or inactive is not made up: the last step is 0.1 s times
    // 2, not the whole 0.6 s since the previous call.
    EXPECT_NEAR(steps[2], 0.2f, 1e-6f);
}

}  // namespace
