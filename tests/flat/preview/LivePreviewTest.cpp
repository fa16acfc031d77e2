/*
 * Tests the small 3D preview that shows the body part being painted in the flat editor. Config
 * supplies the part number, the layer, the model and the position. A refresh of
 * PlaneModuleRefreshLogic turns them into visible meshes, and refreshRotate() also turns the
 * parent object. Skins arrive through setTextureSkin() and end up in shared materials, so the
 * texture tests look at those materials as well as at the renderers. Config has to be set before
 * the refresh or frame that reads it.
 */
#include "PreviewFixture.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "views3d/CharacterBoxGeometry.h"
#include "views3d/CharacterModelLayout.h"

namespace {
class LivePreviewTest : public PreviewFixture {};

constexpr Color32 kRed{200, 30, 30, 255};
constexpr Color32 kBlue{30, 30, 200, 255};

// Which meshes show for each part number, for both layers and both character models.
TEST_F(LivePreviewTest, ShowsOnlyTheChosenPartAndItsOverlayWhileTheOverlayIsPainted) {
    struct Case {
        int part;
        const char* base;  // nullptr: nothing shown
        const char* cloth;
    };
    // Part numbers do not follow mesh order for the arms: part 3 shows Renderer11 and part 4 shows
    // Renderer10. An overlay mesh is numbered six above its base, as with 08 and 14. Numbers
    // outside 1 to 6 show nothing.
    const Case cases[] = {
        {1, "Renderer08", "Renderer14"}, {2, "Renderer09", "Renderer15"}, {3, "Renderer11", "Renderer17"},
        {4, "Renderer10", "Renderer16"}, {5, "Renderer12", "Renderer18"}, {6, "Renderer13", "Renderer19"},
        {0, nullptr, nullptr},           {7, nullptr, nullptr},           {-1, nullptr, nullptr},
    };
    Config::refreshModulePosition = Vector3(-3.5f, 2.25f, -2.0f);
    for (bool isSteve : {true, false}) {
        // Each model has its own view, and the same view serves all the cases in turn, so a
        // refresh must also hide what the previous case left visible.
        PlaneModuleRefreshLogic* view =
            isSteve ? scene().planeSteveModuleRefreshLogic : scene().planeAlexModuleRefreshLogic;
        ASSERT_NE(view, nullptr);
        for (bool overlay : {false, true}) {
            for (const Case& c : cases) {
                Config::IS_STEVE_SKIN = isSteve;
                // The flag is true while the base layer is painted, so it is the inverse of the
                // overlay case.
                Config::IS_DRAW_SKIN_PLANE = !overlay;
                Config::CURRENT_SHOW_PLANE_PART = c.part;
                view->RefreshModulePartShowOrHide();
                // The base mesh stays visible under its overlay and is listed first, because the
                // comparison with ActiveMeshes() depends on order.
                std::vector<std::string> expected;
                if (c.base) expected.push_back(c.base);
                if (c.cloth && overlay) expected.push_back(c.cloth);
                const std::string label = "part " + std::to_string(c.part) +
                                          (overlay ? " overlay" : " base") + (isSteve ? " steve" : " alex");
                EXPECT_EQ(ActiveMeshes(*view), expected) << label;
                // Each visible mesh, overlay included, has to sit at the configured position.
                // Hidden meshes are not checked.
                for (GameObject* mesh : view->partMeshes()) {
                    if (!mesh->activeSelf()) continue;
                    const Vector3 at = mesh->transform()->position();
                    EXPECT_NEAR(glm::distance(at, Config::refreshModulePosition), 0.0f, 1e-4f) << label;
                }
            }
        }
    }
}

TEST_F(LivePreviewTest, TheShownMeshIsTheTaggedBodyPartOfItsModel) {
    struct Case {
        int part;
        const char* tag;
    };
    const Case cases[] = {{1, "Head"},     {2, "Body"},    {3, "LeftArm"},
                          {4, "RightArm"}, {5, "LeftLeg"}, {6, "RightLeg"}};
    // With the overlay being painted, the base mesh and the overlay mesh are both active, so the
    // loop checks the tag on both.
    Config::IS_DRAW_SKIN_PLANE = false;
    for (const Case& c : cases) {
        Config::CURRENT_SHOW_PLANE_PART = c.part;
        scene().planeSteveModuleRefreshLogic->RefreshModulePartShowOrHide();
        for (GameObject* mesh : scene().planeSteveModuleRefreshLogic->partMeshes()) {
            if (!mesh->activeSelf()) continue;
            EXPECT_EQ(mesh->tag(), c.tag) << c.part;
        }
    }
}

TEST_F(LivePreviewTest, EachSideTurnsTheParentAndKeepsThePartShown) {
    struct Case {
        int code;
        Vector3 euler;
    };
    const Case cases[] = {
        {PlaneModuleRefreshLogic::ROTATE_FRONT, {15, 15, 0}},
        {PlaneModuleRefreshLogic::ROTATE_BACK, {-15, 145, 0}},
        {PlaneModuleRefreshLogic::ROTATE_LEFT, {-15, -75, 0}},
        {PlaneModuleRefreshLogic::ROTATE_RIGHT, {-15, 45, 0}},
        {PlaneModuleRefreshLogic::ROTATE_TOP, {-45, 15, 0}},
        {PlaneModuleRefreshLogic::ROTATE_BOTTOM, {60, 15, 0}},
    };
    PlaneModuleRefreshLogic* view = scene().planeSteveModuleRefreshLogic;
    Transform* parent = view->transform()->parent();
    ASSERT_NE(parent, nullptr);
    // The rotation goes to the parent, not to the view's own transform, so the parent is what the
    // checks below read.
    ASSERT_EQ(view->turnedObject(), parent);
    Config::CURRENT_SHOW_PLANE_PART = 5;
    Config::refreshModulePosition = Vector3(1.0f, -2.0f, -2.0f);
    for (const Case& c : cases) {
        view->refreshRotate(c.code);
        // Nothing resets the parent between cases, so a match with the table shows that each turn
        // replaces the previous one instead of adding to it.
        EXPECT_TRUE(SameRotation(parent->localRotation(), Euler(c.euler))) << c.code;
        EXPECT_EQ(ActiveMeshes(*view), std::vector<std::string>{"Renderer12"}) << c.code;
        // Turning a parent normally moves its children. The part must still be at the configured
        // position after the turn.
        const Vector3 at = view->Renderer12->transform()->position();
        EXPECT_NEAR(glm::distance(at, Config::refreshModulePosition), 0.0f, 1e-4f) << c.code;
    }
    // An unknown side keeps the last turn but still follows a new part.
    Config::CURRENT_SHOW_PLANE_PART = 2;
    for (int unknown : {0, 7, -3}) {
        view->refreshRotate(unknown);
        // These angles belong to ROTATE_BOTTOM, the last row of the table above, so reordering
        // that table changes what is expected here.
        EXPECT_TRUE(SameRotation(parent->localRotation(), Euler({60, 15, 0}))) << unknown;
        EXPECT_EQ(ActiveMeshes(*view), std::vector<std::string>{"Renderer09"}) << unknown;
    }
}

TEST_F(LivePreviewTest, ThePartTurnsAboutItsOwnMiddle) {
    // Every part mesh is centred on its origin, so turning the preview leaves the part where it is.
    PlaneModuleRefreshLogic* view = scene().planeSteveModuleRefreshLogic;
    Config::refreshModulePosition = Vector3(2.0f, 1.0f, -2.0f);
    for (int part = 1; part <= 6; ++part) {
        Config::CURRENT_SHOW_PLANE_PART = part;
        for (int side : {1, 2, 5}) {
            view->refreshRotate(side);
            // partMeshes() is in mesh order, so the part number has to go through
            // MeshIndexOfPart() before it can be used as an index.
            GameObject* mesh =
                view->partMeshes()[static_cast<std::size_t>(PlaneModuleRefreshLogic::MeshIndexOfPart(part))];
            const Mesh& data = *mesh->GetComponent<MeshFilter>()->sharedMesh();
            // The mean of all vertices in world space is the middle of the part. Comparing it with
            // the configured position checks the mesh's own centring as well as the transform's
            // position.
            Vector3 sum(0.0f);
            for (const Vector3& v : data.vertices()) sum += mesh->transform()->TransformPoint(v);
            const Vector3 middle = sum / static_cast<float>(data.vertices().size());
            EXPECT_NEAR(glm::distance(middle, Config::refreshModulePosition), 0.0f, 1e-3f)
                << part << " " << side;
        }
    }
}

// The flat views hand the live preview every changed texture through PlaneDrawPreview.
TEST_F(LivePreviewTest, RefreshesWhenTheSkinChanges) {
    GameObject* previewObject = host->getStevePlaneModuleRefresh();
    auto* preview = previewObject->GetComponent<PlaneDrawPreview>();
    ASSERT_NE(preview, nullptr);
    PlaneModuleRefreshLogic* view = scene().planeSteveModuleRefreshLogic;

    struct Step {
        std::shared_ptr<Texture2D> texture;
        bool shown;
    };
    auto red = Skin(64, kRed);
    auto blue128 = Skin(128, kBlue);
    auto odd = Skin(32, kBlue);
    auto blue = Skin(64, kBlue);
    // Covers a 64 skin, a change to 128, a size that is refused, and a return to 64. After the
    // 32-pixel skin the renderers must still show blue128 on the 128 materials.
    const Step steps[] = {{red, true}, {blue128, true}, {odd, false}, {blue, true}};
    std::shared_ptr<Texture2D> lastShown;
    bool last128 = false;
    for (const Step& step : steps) {
        preview->setTextureSkin(step.texture);
        // The expected state moves on only for an accepted skin, so the checks after a refused one
        // run against the skin before it.
        if (step.shown) {
            lastShown = step.texture;
            last128 = step.texture->width() == 128;
        }
        const int size = step.texture->width();
        // Twelve renderers are the six base meshes and their six overlays, and all of them must
        // follow the skin.
        for (int i = 0; i < 12; ++i) {
            Renderer* renderer = view->partRenderer(i);
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(renderer->sharedMaterial(), nullptr) << size;
            // Shared pointers compare by identity, so this expects the very texture that was
            // handed in, not a copy with equal pixels.
            EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), lastShown)
                << "mesh " << i << " after " << size;
        }
        // The materials of the shown size are the shared "plane" assets.
        const std::string head = std::string("Materials/") + (last128 ? "128" : "64") + "_plane_head";
        // Identity again: the renderer must use the library's own material object, because that is
        // how a texture set on the material reaches everything else that uses it.
        EXPECT_EQ(view->partRenderer(0)->sharedMaterial(), MaterialLibrary::Load(head)) << size;
        EXPECT_EQ(MaterialLibrary::Load(head)->mainTexture(), lastShown) << size;
        EXPECT_EQ(lastShown->filterMode(), FilterMode::Point);
    }
    // The editable family is not touched.
    EXPECT_EQ(MaterialLibrary::Load("Materials/64_head")->mainTexture(), nullptr);
}

TEST_F(LivePreviewTest, ASkinOfAnotherPixelFormatIsShownAsAnRgbaCopy) {
    PlaneModuleRefreshLogic* view = scene().planeSteveModuleRefreshLogic;
    auto rgb = Skin(64, kRed, TextureFormat::RGB24);
    view->setTextureSkin(rgb);
    const auto& shown = view->partRenderer(0)->sharedMaterial()->mainTexture();
    ASSERT_NE(shown, nullptr);
    // Different pointers mean that the view converted the skin into a new texture. The checks
    // after this one confirm the copy's format and its colour.
    EXPECT_NE(shown, rgb);
    EXPECT_EQ(shown->format(), TextureFormat::RGBA32);
    // RGB24 stores no alpha, so the opaque 255 in kRed has to be supplied when the pixel becomes
    // RGBA.
    EXPECT_EQ(shown->GetPixel32(10, 10), kRed);
}

// The large and the live preview share the "plane" materials: a skin given to one shows on both.
TEST_F(LivePreviewTest, TheLargePreviewSharesTheLivePreviewsMaterials) {
    auto red = Skin(64, kRed);
    // Red goes to the live preview first, so blue showing up there afterwards can only come from
    // the skin given to the large preview.
    scene().planeSteveModuleRefreshLogic->setTextureSkin(red);
    scene().planeSteveModuleLogic->setTextureSkin(Skin(64, kBlue));
    EXPECT_EQ(
        scene().planeSteveModuleRefreshLogic->partRenderer(3)->sharedMaterial()->mainTexture()->GetPixel32(0,
                                                                                                           0),
        kBlue);
}

// Loading a skin into the flat editor: the current model's preview gets it, turned to its front.
TEST_F(LivePreviewTest, LoadingASkinTurnsTheCurrentPreviewToItsFront) {
    for (bool isSteve : {true, false}) {
        Config::IS_STEVE_SKIN = isSteve;
        Config::CURRENT_SHOW_PLANE_PART = 4;
        // The current preview depends on IS_STEVE_SKIN, which is why the flag is set before this
        // call.
        PlaneModuleRefreshLogic* view = scene().currentLivePreview();
        PlaneModuleRefreshLogic* other =
            isSteve ? scene().planeAlexModuleRefreshLogic : scene().planeSteveModuleRefreshLogic;
        // Starts from another side, so the front rotation checked below must come from
        // loadLivePreview() and not from the state before it.
        view->refreshRotate(PlaneModuleRefreshLogic::ROTATE_BOTTOM);
        auto skin = Skin(128, kRed);
        scene().loadLivePreview(skin);
        EXPECT_TRUE(SameRotation(view->turnedObject()->localRotation(), Euler({15, 15, 0}))) << isSteve;
        EXPECT_EQ(ActiveMeshes(*view), std::vector<std::string>{"Renderer10"}) << isSteve;
        // The 128-pixel skin selects the 128 materials. Index 2 is the right arm, the same body
        // part as the part 4 chosen above.
        EXPECT_EQ(view->partRenderer(2)->sharedMaterial(),
                  MaterialLibrary::Load("Materials/128_plane_rightArm"));
        // In the second pass the other view may still hold the skin from the first pass. Each pass
        // creates a new texture object, so the pointer comparison remains meaningful.
        EXPECT_NE(other->mTexture2D, skin) << "the other model's preview is left alone";
    }
}

// The frame rule: only the current model's live preview, and only while no window is open.
TEST_F(LivePreviewTest, OnlyTheCurrentModelsPreviewIsActiveWhileNoWindowIsOpen) {
    struct Case {
        bool isSteve;
        bool windowOpen;
        bool steveActive;
        bool alexActive;
    };
    // With a window open neither preview is active, whichever model is chosen. Without one,
    // exactly the chosen model's preview is.
    const Case cases[] = {
        {true, false, true, false},
        {false, false, false, true},
        {true, true, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        if (c.windowOpen) host->openWindowByName(Config::MODULE_PARTS_PLANE);
        // Visibility is checked only after a frame has run, since changing the flag or opening a
        // window is picked up by the frame update.
        Frame();
        EXPECT_EQ(scene().PlayerPlaneRefresh->activeSelf(), c.steveActive) << c.isSteve << c.windowOpen;
        EXPECT_EQ(scene().PlayerAlexPlaneRefresh->activeSelf(), c.alexActive) << c.isSteve << c.windowOpen;
        // Removing the window's children from the UI root stands for closing it. One frame later
        // the chosen model's preview must be back, without any further call.
        UIRoot::inst().RemoveChildren();
        Frame();
        EXPECT_EQ(scene().PlayerPlaneRefresh->activeSelf(), c.isSteve) << "back in the frame the window left";
        EXPECT_EQ(scene().PlayerAlexPlaneRefresh->activeSelf(), !c.isSteve);
    }
}
}  // namespace

namespace {
// Each face button turns the live preview so the face it shows on the flat layout faces the camera
// (at the origin, looking along +z) and the opposite face is turned away.
TEST_F(LivePreviewTest, EachSideTurnsThePaintedFaceTowardsTheCamera) {
    struct Side {
        int code;
        CharacterBoxFace shown;
        CharacterBoxFace hidden;
    };
    // The face named "left" in the skin layout is the character's right side of the box.
    const Side sides[] = {
        {PlaneModuleRefreshLogic::ROTATE_FRONT, CharacterBoxFace::Front, CharacterBoxFace::Back},
        {PlaneModuleRefreshLogic::ROTATE_BACK, CharacterBoxFace::Back, CharacterBoxFace::Front},
        {PlaneModuleRefreshLogic::ROTATE_LEFT, CharacterBoxFace::RightSide, CharacterBoxFace::LeftSide},
        {PlaneModuleRefreshLogic::ROTATE_RIGHT, CharacterBoxFace::LeftSide, CharacterBoxFace::RightSide},
        {PlaneModuleRefreshLogic::ROTATE_TOP, CharacterBoxFace::Top, CharacterBoxFace::Bottom},
        {PlaneModuleRefreshLogic::ROTATE_BOTTOM, CharacterBoxFace::Bottom, CharacterBoxFace::Top},
    };
    // Pins the naming that the table relies on: the head's RightSide box face carries HEAD_LEFT,
    // so ROTATE_LEFT has to show RightSide. If the layout changed its naming, the test would stop
    // here instead of reporting wrong turns.
    const SkinParts leftName =
        CharacterModelLayout::Parts(true)[0].faces[static_cast<int>(CharacterBoxFace::RightSide)];
    ASSERT_EQ(leftName, SkinParts::HEAD_LEFT);
    // The part is placed in front of the camera but off its axis, so the direction to a face has
    // to be worked out from its position and is not simply +z.
    Config::refreshModulePosition = Vector3(-1.5f, 2.0f, 8.0f);
    for (bool isSteve : {true, false}) {
        Config::IS_STEVE_SKIN = isSteve;
        PlaneModuleRefreshLogic* view = scene().currentLivePreview();
        for (int part = 1; part <= 6; ++part) {
            Config::CURRENT_SHOW_PLANE_PART = part;
            for (const Side& side : sides) {
                view->refreshRotate(side.code);
                GameObject* mesh = view->partMeshes()[static_cast<std::size_t>(
                    PlaneModuleRefreshLogic::MeshIndexOfPart(part))];
                const Mesh& data = *mesh->GetComponent<MeshFilter>()->sharedMesh();
                // How much a face looks at the camera: < 0 facing it.
                const auto facing = [&](CharacterBoxFace face) {
                    // The mesh stores four vertices for each face in the order of the enum, so a
                    // face with value 2 uses vertices 8 to 11. Their mean is the face's centre,
                    // and the first one's normal serves for the whole flat face.
                    const std::size_t first = static_cast<std::size_t>(face) * 4;
                    Vector3 centre(0.0f);
                    for (std::size_t k = first; k < first + 4; ++k)
                        centre += mesh->transform()->TransformPoint(data.vertices()[k]) / 4.0f;
                    const Vector3 normal =
                        glm::normalize(mesh->transform()->TransformDirection(data.normals()[first]));
                    // The camera is at the origin, so the centre is also the direction from the
                    // camera to the face. A normal pointing back along it gives a negative
                    // product, -1 when seen head on and 0 when seen edge on.
                    return glm::dot(normal, glm::normalize(centre));
                };
                // The limit of -0.3 asks for more than bare visibility: the face must be turned
                // about 17 degrees past edge on. The opposite face only has to point away, so zero
                // is enough there.
                EXPECT_LT(facing(side.shown), -0.3f) << "part " << part << " side " << side.code;
                EXPECT_GT(facing(side.hidden), 0.0f) << "part " << part << " side " << side.code;
            }
        }
    }
}
}  // namespace
