/*
 * Checks the data a mesh derives or guards: bounds that follow the vertices, the tests on triangle
 * indices, uv lookup by barycentric weights, and the ready-made box and quad. The tests set
 * vertices before triangles, because indices are judged against the vertices present, and then
 * read the result back through the accessors. The change count tells an accepted change from a
 * refused one.
 */
#include <gtest/gtest.h>

#include "platform/scene/Bounds.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshPrimitives.h"

namespace {

TEST(Mesh, BoundsFollowTheVertices) {
    Mesh mesh;
    mesh.SetVertices({Vector3(-1, 0, 2), Vector3(3, -2, 2), Vector3(0, 4, -6)});
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, -2, -6));
    EXPECT_EQ(mesh.bounds().max(), Vector3(3, 4, 2));
    EXPECT_TRUE(mesh.bounds().Contains(Vector3(0, 0, 0)));
    EXPECT_FALSE(mesh.bounds().Contains(Vector3(0, 5, 0)));
    mesh.SetVertices({});
    EXPECT_EQ(mesh.bounds(), Bounds());
}

TEST(Mesh, TrianglesOutsideTheVerticesAreRefused) {
    Mesh mesh;
    mesh.SetVertices({Vector3(0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    const auto before = mesh.changeCount();
    // Three vertices allow indices 0 to 2, so 3 is past the end. The next two calls fail on a
    // count that is no multiple of three and on a negative index.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, -1, 2}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.changeCount(), before);
    EXPECT_TRUE(mesh.IndicesValid());
    // New vertices leave the stored triangles alone, so validity is lost here and comes back with
    // the third vertex, without another SetTriangles.
    mesh.SetVertices({Vector3(0)});
    EXPECT_FALSE(mesh.IndicesValid());
    mesh.SetVertices({Vector3(0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    EXPECT_TRUE(mesh.IndicesValid());
}

TEST(Mesh, InterpolatesUvByBarycentricWeights) {
    Mesh mesh;
    mesh.SetVertices({Vector3(0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    mesh.SetUVs({Vector2(0.5f, 0.5f), Vector2(1, 0.5f), Vector2(0.5f, 1)});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.InterpolateUV(0, 0, 0), Vector2(0.5f, 0.5f));
    EXPECT_EQ(mesh.InterpolateUV(0, 1, 0), Vector2(1, 0.5f));
    // The second and third corners weigh 0.5 each, which leaves 0 for the first: 0.5 * (1, 0.5) +
    // 0.5 * (0.5, 1) = (0.75, 0.75).
    EXPECT_EQ(mesh.InterpolateUV(0, 0.5f, 0.5f), Vector2(0.75f, 0.75f));
    EXPECT_EQ(mesh.InterpolateUV(1, 0.5f, 0.5f), Vector2(0)) << "no such triangle";
    mesh.SetUVs({});
    EXPECT_EQ(mesh.InterpolateUV(0, 0.5f, 0.5f), Vector2(0)) << "no uv";
}

TEST(Mesh, BoxTrianglesFaceOutwards) {
    auto box = MeshPrimitives::Box(Vector3(2, 4, 6));
    ASSERT_EQ(box->triangleCount(), 12);
    EXPECT_EQ(box->bounds().size(), Vector3(2, 4, 6));
    const auto& v = box->vertices();
    const auto& t = box->triangles();
    for (int i = 0; i < box->triangleCount(); ++i) {
        const Vector3 a = v[t[i * 3]], b = v[t[i * 3 + 1]], c = v[t[i * 3 + 2]];
        // The winding decides the direction of n. The box is centred on the origin, so a
        // triangle's centroid points outwards, and a positive dot product means that n does too.
        const Vector3 n = glm::cross(b - a, c - a);
        const Vector3 centre = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(n, centre), 0.0f) << "triangle " << i;
        EXPECT_EQ(glm::normalize(n), box->normals()[t[i * 3]]) << "triangle " << i;
    }
    Mesh copy = *box;
    copy.RecalculateNormals();
    // Corner vertices belong to one face each, so averaged normals equal the face normals.
    EXPECT_EQ(copy.normals(), box->normals());
}

TEST(Mesh, SetAllColorsPaintsEveryVertex) {
    auto quad = MeshPrimitives::Quad();
    const auto before = quad->changeCount();
    quad->SetAllColors(Color{1, 0, 0, 1});
    EXPECT_EQ(quad->colors(), std::vector<Color>(4, Color({1, 0, 0, 1})));
    EXPECT_GT(quad->changeCount(), before);
}

}  // namespace
