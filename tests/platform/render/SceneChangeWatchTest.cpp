/*
 * Checks which edits to a scene a change watch reports. A small scene is built afresh for each row
 * of a table, the watch looks at it until it is settled, one edit is made, and the next look must
 * match the row. The watch is asked by polling, and each look compares with the one before, so the
 * order of looks and edits matters.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/SceneChangeWatch.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"

namespace {

// A camera and a textured box, as the scene renderer draws them.
struct Scene {
    // Resets the runtime before creating any object, so each scene starts empty and nothing from
    // the previous case is left for the watch to see.
    Scene() {
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(200, 240);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform()->SetPosition(Vector3(0, 0, -2.5f));
        camera = cameraObject->AddComponent<Camera>();
        texture = std::make_shared<Texture2D>(8, 8);
        // A known colour at (2, 2) lets one case write the same value again and another a
        // different one.
        texture->SetPixel32(2, 2, Color32{200, 40, 40, 255});
        texture->Apply();
        material = std::make_shared<Material>(ShaderKind::Skin, "skin");
        material->SetMainTexture(texture);
        box = GameObject::Create("Box");
        // The mesh is kept so that a case can edit it after the box has been built.
        mesh = MeshPrimitives::Box();
        box->AddComponent<MeshFilter>(mesh);
        renderer = box->AddComponent<MeshRenderer>(material);
        // A second box that starts inactive, so that showing it is an edit of its own. It shares
        // the material with the first box but has its own mesh.
        hidden = GameObject::Create("Hidden");
        hidden->AddComponent<MeshFilter>(MeshPrimitives::Box());
        hidden->AddComponent<MeshRenderer>(material);
        hidden->SetActive(false);
    }
    // Clears the runtime again, so the plain object pointers below must not be used once the scene
    // has gone.
    ~Scene() { Runtime::Reset(); }

    Camera* camera = nullptr;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    GameObject* box = nullptr;
    MeshRenderer* renderer = nullptr;
    GameObject* hidden = nullptr;
};

// Every case makes one edit between two looks of the watch: what the scene renderer would draw
// differently is a change, the same values again are none.
TEST(SceneChangeWatchTest, OnlyEditsThatChangeThePictureAreChanges) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> edit;
        // The answer expected from the first look after the edit.
        bool changes;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, false},
        {"a box moved", [](Scene& s) { s.box->transform()->SetLocalPosition(Vector3(0.1f, 0, 0)); }, true},
        {"a box put where it is", [](Scene& s) { s.box->transform()->SetLocalPosition(Vector3(0)); }, false},
        {"the camera turned", [](Scene& s) { s.camera->transform()->Rotate(0, 5, 0); }, true},
        {"the camera's background", [](Scene& s) { s.camera->SetBackgroundColor(Color::Black()); }, true},
        {"the camera's field of view", [](Scene& s) { s.camera->SetFieldOfView(45.0f); }, true},
        {"the camera's viewport", [](Scene& s) { s.camera->SetRect(Vector4(0.1f, 0, 0.8f, 1)); }, true},
        {"the camera's viewport set again", [](Scene& s) { s.camera->SetRect(s.camera->rect()); }, false},
        {"the screen size", [](Scene&) { Screen::SetSize(201, 240); }, true},
        {"a texel of its own colour",
         [](Scene& s) {
             // The same colour the constructor wrote: even with a write and an Apply(), equal
             // texels must not count as a change.
             s.texture->SetPixel32(2, 2, Color32{200, 40, 40, 255});
             s.texture->Apply();
         },
         false},
        {"a texel of a new colour",
         [](Scene& s) {
             // Only the red channel differs, 10 instead of 200, and that is enough.
             s.texture->SetPixel32(2, 2, Color32{10, 40, 40, 255});
             s.texture->Apply();
         },
         true},
        {"a texel written but not applied",
         [](Scene& s) {
             // A new colour, but without Apply() the write must stay unseen by the watch.
             s.texture->SetPixel32(3, 3, Color32{1, 1, 1, 1});
         },
         false},
        {"a renderer's own float", [](Scene& s) { s.renderer->SetFloat("_Width1", 0.04f); }, true},
        {"the material's float", [](Scene& s) { s.material->SetFloat("_Width2", 0.02f); }, true},
        {"the material's colour set again", [](Scene& s) { s.material->SetColor(s.material->color()); },
         false},
        {"the mesh's colours",
         [](Scene& s) {
             // The edit goes through the shared mesh, not through the box, its filter or its
             // renderer, and must still be noticed.
             s.mesh->SetAllColors(Color{1, 0, 0, 1});
         },
         true},
        {"the box hidden", [](Scene& s) { s.box->SetActive(false); }, true},
        {"the renderer turned off", [](Scene& s) { s.renderer->SetEnabled(false); }, true},
        {"a hidden object shown", [](Scene& s) { s.hidden->SetActive(true); }, true},
        {"a new box",
         [](Scene& s) {
             // Adds an object the watch has not met before, with a mesh of its own and the
             // material already in use.
             GameObject* more = GameObject::Create("More");
             more->AddComponent<MeshFilter>(MeshPrimitives::Box());
             more->AddComponent<MeshRenderer>(s.material);
         },
         true},
        {"the camera's object hidden", [](Scene& s) { s.camera->gameObject()->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        // A new scene and a new watch per row, so no edit carries over into the next. The watch is
        // declared second and is therefore destroyed before the scene.
        Scene scene;
        SceneChangeWatch watch;
        // A watch that has not looked yet has nothing to compare with, so its first look counts as
        // a change. This look has to come before the edit, or every row would report one.
        EXPECT_TRUE(watch.Changed()) << c.what << ": the first look";
        EXPECT_FALSE(watch.Changed()) << c.what << ": nothing happened between two looks";
        c.edit(scene);
        EXPECT_EQ(watch.Changed(), c.changes) << c.what;
        // The look before took in the edit, so the same picture is not reported again; rows
        // without a change stay quiet here too.
        EXPECT_FALSE(watch.Changed()) << c.what << ": seen once";
    }
}

}  // namespace
