/*
 * Compares the affine world maps with the transform's own localToWorldMatrix, which serves as the
 * reference. One test walks down a chain of nested objects and maps points and vectors at every
 * level; the other asks a single WorldMapCache for many leaves of one tree.
 */
#include <string>

#include "SceneTestSupport.h"
#include "platform/scene/AffineTransform.h"
#include "platform/scene/WorldMapCache.h"

namespace {

// The ray casts' world map must agree with the transform's own 4 x 4 matrix.
TEST_F(SceneTest, AffineWorldMapMatchesTheTransformMatrix) {
    struct Level {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // Each row is the child of the row before, so the effects pile up: a uniform scale of 21, an
    // uneven scale that mirrors z, then a quarter turn about z, under which the parent's x and y
    // factors act on swapped axes.
    const Level levels[] = {
        {{0, 0, 29}, {-35, 0, 0}, {1, 1, 1}},
        {{0, -4.6f, 0}, {0, 180, 0}, {21, 21, 21}},
        {{0.2f, 0.5f, -0.1f}, {5, 10, 15}, {1, 2, -0.5f}},
        {{3, 0, 0}, {0, 0, 90}, {0.25f, 0.25f, 4}},
    };
    Transform* parent = nullptr;
    for (const Level& level : levels) {
        GameObject* go = GameObject::Create("Level", parent);
        go->transform()->SetLocalPosition(level.position);
        go->transform()->SetLocalEulerAngles(level.euler);
        go->transform()->SetLocalScale(level.scale);
        parent = go->transform();

        const AffineTransform fast = AffineTransform::LocalToWorld(*parent);
        const Matrix4x4 reference = parent->localToWorldMatrix();
        for (const Vector3& p : {Vector3(0), Vector3(1, 0, 0), Vector3(-0.5f, 0.25f, 2)}) {
            const Vector3 expected(reference * Vector4(p, 1.0f));
            // Float error grows with the size of the coordinates, so the allowance does too: a
            // point 999 units out may be off by 0.1.
            const float tolerance = 1e-4f * (1.0f + glm::length(expected));
            ExpectNear(fast.MultiplyPoint(p), expected, tolerance, "point");
            // With w = 0 the matrix leaves out its translation, as a direction needs; the point
            // above uses w = 1 to include it.
            ExpectNear(fast.MultiplyVector(p), Vector3(reference * Vector4(p, 0.0f)), tolerance, "vector");
        }
    }
}

// One cache across siblings and cousins gives each object its own map.
TEST_F(SceneTest, WorldMapCacheKeepsEveryObjectsOwnMap) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    root->transform()->SetLocalScale(Vector3(21));
    std::vector<Transform*> leaves;
    // Three branches of three leaves, with a different offset and tilt for each branch and a
    // different offset and scale for each leaf. Handing out a sibling's or cousin's map would
    // therefore give a wrong point.
    for (int branch = 0; branch < 3; ++branch) {
        GameObject* mid = GameObject::Create("Mid", root->transform());
        mid->transform()->SetLocalPosition(Vector3(branch, 0, 0));
        mid->transform()->SetLocalEulerAngles(Vector3(branch * 30.0f, 0, 0));
        for (int leaf = 0; leaf < 3; ++leaf) {
            GameObject* go = GameObject::Create("Leaf", mid->transform());
            go->transform()->SetLocalPosition(Vector3(0, leaf, 1));
            go->transform()->SetLocalScale(Vector3(1.0f + leaf));
            leaves.push_back(go->transform());
        }
    }
    WorldMapCache cache;
    // The second pass asks again after all nine leaves have been served, so an entry overwritten
    // by a later leaf would show up here.
    for (int pass = 0; pass < 2; ++pass) {
        for (Transform* t : leaves) {
            const Vector3 expected(t->localToWorldMatrix() * Vector4(0.5f, -0.25f, 1, 1));
            ExpectNear(cache.LocalToWorld(*t).MultiplyPoint(Vector3(0.5f, -0.25f, 1)), expected,
                       1e-4f * (1.0f + glm::length(expected)), "leaf");
        }
    }
}

}  // namespace
