/*
 * Gives scene tests a common starting state and short helpers. SetUp and TearDown reset the state
 * that lives outside the test object, namely the runtime, the materials and the back-face setting,
 * so that no test depends on the one before it. MakeMeshObject assembles a visible, hittable
 * object, and ExpectNear compares vectors with a tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Screen.h"

// A fresh object world on a fake clock, the design screen size, no materials.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<FakeClock>();
        Runtime::Reset(clock_);
        MaterialLibrary::Clear();
        Screen::SetSize(720, 1280);
        Physics::SetQueriesHitBackfaces(false);
    }
    void TearDown() override {
        Runtime::Reset(clock_);
        MaterialLibrary::Clear();
        Physics::SetQueriesHitBackfaces(false);
    }

    // An object drawing and colliding with `mesh`.
    static GameObject* MakeMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                                      Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // The mesh stays shared: a test that keeps its own pointer can change the vertices later
        // and the object will see it.
        go->AddComponent<MeshFilter>(std::move(mesh));
        go->AddComponent<MeshRenderer>();
        go->AddComponent<MeshCollider>();
        return go;
    }

    std::shared_ptr<FakeClock> clock_;
};

// The tolerance applies to each component by itself, not to the distance between the vectors, and
// a failure names the component that is off.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                       const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance,
                       const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}
