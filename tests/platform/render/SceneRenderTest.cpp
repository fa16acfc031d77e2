/*
 * Renders a small scene in a real window and compares the grabbed picture with colours worked out
 * from the texture. Scene objects are turned into a draw list by SceneDrawListBuilder whenever
 * SceneUnderlay asks for one, and grabWindow returns the result as an image. The camera's own
 * projection tells which image pixel a texel should land on, so a check covers both the place and
 * the colour. The tests change the scene directly and grab again without another Runtime::Frame,
 * so the draw list has to pick up transforms, materials and new objects as they are at that
 * moment.
 */
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <memory>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/SceneUnderlay.h"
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

constexpr int kWidth = 200;
constexpr int kHeight = 240;

// Sum of the three channel differences, from 0 to 765, with alpha ignored. A tolerance of 8 is
// therefore shared by red, green and blue together.
int Distance(QRgb a, Color32 b) {
    return std::abs(qRed(a) - b.r) + std::abs(qGreen(a) - b.g) + std::abs(qBlue(a) - b.b);
}

// A unit box with a 64 x 64 skin texture in front of the main camera, drawn by the scene renderer
// in a real window.
class SceneRenderTest : public ::testing::Test {
protected:
    // The order matters: the runtime is reset before the first object is created, and the screen
    // size is set to the window's size so that WorldToScreenPoint answers in the pixels of the
    // grabbed image.
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(kWidth, kHeight);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform()->SetPosition(Vector3(0, 0, -2.5f));
        camera_ = cameraObject->AddComponent<Camera>();

        texture_ = std::make_shared<Texture2D>(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) texture_->SetPixel32(x, y, TexelColour(x, y));
        }
        // SetPixel32 alone does not make a change visible to the renderer; the texture has to be
        // applied after the writes.
        texture_->Apply();
        material_ = std::make_shared<Material>(ShaderKind::Skin, "test skin");
        material_->SetMainTexture(texture_);

        box_ = GameObject::Create("Box");
        box_->AddComponent<MeshFilter>(MeshPrimitives::Box());
        renderer_ = box_->AddComponent<MeshRenderer>(material_);
        Runtime::Frame();

        window_ = MakeShownWindow(kWidth, kHeight);
        // The callback takes nothing from the fixture: the builder finds the camera and the
        // renderers through the runtime, which is why each test can add or disable objects freely.
        underlay_ = new SceneUnderlay(window_.get(), [](DrawList& list, TextureUploadCache& cache) {
            SceneDrawListBuilder::Build(list, cache);
        });
    }
    void TearDown() override {
        if (HasFailure() && !last_.isNull()) {
            QDir().mkpath(QUILLMAR_TEST_TMP);
            last_.save(QString(QUILLMAR_TEST_TMP) + "/" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".actual.png");
        }
        // The window goes before the runtime, since its draw callback reads the scene and must not
        // be asked for a frame while the scene is being cleared. After a skipped SetUp the pointer
        // is null and the reset does nothing.
        window_.reset();
        Runtime::Reset();
    }

    // Red names the column and green the row, so a shifted or mirrored picture gives wrong
    // colours; blue alternates in blocks of 4 x 4 texels. The values stay within a byte: red runs
    // from 30 to 219 and green from 220 down to 31.
    static Color32 TexelColour(int x, int y) {
        return Color32{static_cast<std::uint8_t>(30 + x * 3), static_cast<std::uint8_t>(220 - y * 3),
                       static_cast<std::uint8_t>((x / 4 + y / 4) % 2 ? 200 : 60), 255};
    }

    QImage Grab() { return last_ = window_->grabWindow(); }

    // The image pixel of the texture coordinate (u, v) on a face of the box (u runs to the right
    // and v up as seen from outside): the -z face, or the +z face when `back`.
    QPoint FrontPixel(float u, float v, bool back = false) const {
        // On the +z face, right as seen from outside is towards -x, so x is mirrored: u = 0.25
        // gives x = -0.25 on the front and x = 0.25 on the back.
        const Vector3 local = back ? Vector3(0.5f - u, v - 0.5f, 0.5f) : Vector3(u - 0.5f, v - 0.5f, -0.5f);
        const Vector3 screen = camera_->WorldToScreenPoint(box_->transform()->TransformPoint(local));
        // Screen y counts up from the bottom and image rows count down from the top: a screen y of
        // 0.5 is row 239, the last one.
        return QPoint(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    // The added half aims at the middle of the texel, away from its borders, where rounding could
    // pick a neighbour.
    QPoint TexelPixel(int x, int y, bool back = false) const {
        return FrontPixel((x + 0.5f) / 64.0f, (y + 0.5f) / 64.0f, back);
    }

    Camera* camera_ = nullptr;
    GameObject* box_ = nullptr;
    MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<Material> material_;
    std::unique_ptr<QQuickWindow> window_;
    SceneUnderlay* underlay_ = nullptr;
    QImage last_;
};

// Where the box stands for one picture; yaw is in degrees about the y axis.
struct Placement {
    Vector3 position;
    float yaw;
};

TEST_F(SceneRenderTest, TheFrontOfATexturedBoxShowsItsTexelsWhereTheCameraSeesThem) {
    const Placement placements[] = {
        {Vector3(0, 0, 0), 0}, {Vector3(0.3f, -0.2f, 0.5f), 0}, {Vector3(0, 0, 0), 180}};
    // Texels near the four corners catch a flip or a wrong scale, and the inner ones catch an
    // uneven mapping.
    const int texels[][2] = {{1, 1}, {62, 1}, {1, 62}, {62, 62}, {32, 32}, {12, 45}, {45, 20}};
    for (const auto& p : placements) {
        box_->transform()->SetPosition(p.position);
        box_->transform()->SetEulerAngles(Vector3(0, p.yaw, 0));
        const QImage image = Grab();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        for (const auto& t : texels) {
            // At a yaw of 180 the +z face is the one turned to the camera, so the pixel is
            // computed on that face.
            const QPoint at = TexelPixel(t[0], t[1], p.yaw == 180);
            EXPECT_LE(Distance(image.pixel(at), TexelColour(t[0], t[1])), 8)
                << "texel " << t[0] << "," << t[1] << " at " << at.x() << "," << at.y() << " yaw " << p.yaw;
        }
    }
}

TEST_F(SceneRenderTest, NoMainCameraDrawsNoScene) {
    // The disabled camera draws nothing, but camera_ is still valid and TexelPixel goes on using
    // it to find where the box would have been.
    camera_->gameObject()->SetActive(false);
    const QImage image = Grab();
    EXPECT_LE(Distance(image.pixel(TexelPixel(32, 32)), Color32{0, 0, 0, 255}), 3) << "the window colour";
}

TEST_F(SceneRenderTest, TheRendererWidthsOverrideTheMaterialsForThatRendererOnly) {
    camera_->transform()->SetPosition(Vector3(0, 0, -0.75f));  // a texel is about 13 pixels
    // The front face lies at z = -0.5, only 0.25 from the camera, so the near plane has to be
    // closer than that or the face is cut away.
    camera_->SetNearClipPlane(0.05f);
    struct Case {
        float materialWidth;
        bool overrideSet;
        float overrideWidth;
        bool line;
    };
    // The material's width decides until the renderer has one of its own, and that one wins both
    // ways: it can remove a line the material asks for or add one the material lacks.
    const Case cases[] = {
        {Material::kNoGridLine, false, 0, false},
        {0.04f, false, 0, true},
        {0.04f, true, Material::kNoGridLine, false},
        {Material::kNoGridLine, true, 0.04f, true},
    };
    for (const auto& c : cases) {
        material_->SetFloat("_Width1", c.materialWidth);
        // Overrides stay on the renderer, so they are cleared to keep one case from reaching into
        // the next.
        renderer_->ClearFloatOverrides();
        if (c.overrideSet) renderer_->SetFloat("_Width1", c.overrideWidth);
        const QImage image = Grab();
        // The vertical line between texels 30 and 31 (of nearly the same colour), half-way up row 30.
        const QRgb edge = image.pixel(FrontPixel(31.0f / 64.0f, 30.5f / 64.0f));
        const QRgb centre = image.pixel(TexelPixel(31, 30));
        EXPECT_LE(Distance(centre, TexelColour(31, 30)), 8);
        // How much darker the texel border is than the texel's middle, summed over the channels.
        // Texels 30 and 31 in row 30 differ only by 3 in red (120 and 123), so a difference above
        // 60 can only come from a line.
        const int darker =
            (qRed(centre) + qGreen(centre) + qBlue(centre)) - (qRed(edge) + qGreen(edge) + qBlue(edge));
        EXPECT_EQ(darker > 60, c.line) << "material " << c.materialWidth << " override " << c.overrideSet
                                       << " " << c.overrideWidth << ": darker by " << darker;
    }
}

TEST_F(SceneRenderTest, APaintedTexelShowsInTheNextFrameWithOneUpload) {
    // The first picture uploads the texture, so the count read next already includes that upload.
    Grab();
    const auto uploads = underlay_->uploadCount();
    const Color32 red{255, 0, 0, 255};
    // 400 writes, each applied separately, fall between two pictures and must still cost a single
    // upload.
    for (int x = 10; x < 30; ++x) {
        for (int y = 10; y < 30; ++y) {
            texture_->SetPixel32(x, y, red);
            texture_->Apply();
        }
    }
    const QImage image = Grab();
    EXPECT_LE(Distance(image.pixel(TexelPixel(20, 20)), red), 8);
    // A texel outside the painted square keeps its colour, so the new upload holds the whole
    // texture and not just the painted part.
    EXPECT_LE(Distance(image.pixel(TexelPixel(40, 40)), TexelColour(40, 40)), 8);
    EXPECT_EQ(underlay_->uploadCount(), uploads + 1);
}

// The material has no texture, so the colour can come only from the mesh's vertex colours. The
// quad replaces the box's mesh and passes through the origin, which is the point looked up in the
// picture.
TEST_F(SceneRenderTest, AVertexColourCellShowsItsColour) {
    auto cell = std::make_shared<Material>(ShaderKind::VertexColor, "cell");
    auto quad = MeshPrimitives::Quad(Vector2(1.0f));
    quad->SetAllColors(Color{0.1f, 0.6f, 0.9f, 1.0f});
    renderer_->SetSharedMaterial(cell);
    box_->GetComponent<MeshFilter>()->SetSharedMesh(quad);
    const QImage image = Grab();
    const Vector3 screen = camera_->WorldToScreenPoint(Vector3(0, 0, 0));
    const QPoint at(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    EXPECT_LE(Distance(image.pixel(at), Color{0.1f, 0.6f, 0.9f, 1.0f}.ToColor32()), 8);
}

// A half-transparent overlay box made before the opaque box inside it still blends over it: the
// translucent draws come after the opaque ones.
TEST_F(SceneRenderTest, ATranslucentOverlayBlendsOverTheBoxInsideWhateverTheOrder) {
    auto glass = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) glass->SetPixel32(x, y, Color32{255, 0, 0, 128});
    }
    glass->Apply();
    auto glassMaterial = std::make_shared<Material>(ShaderKind::Skin, "glass");
    glassMaterial->SetMainTexture(glass);
    // The inner box is plain green, so any red in the result comes from the glass.
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) texture_->SetPixel32(x, y, Color32{0, 255, 0, 255});
    }
    texture_->Apply();
    // Made first, so it comes first in the draw order.
    box_->SetActive(false);
    GameObject* overlay = GameObject::Create("Overlay");
    // The overlay's front face moves out to z = -0.625, in front of the inner box's face at -0.5.
    // The pixel checked below is the middle of that outer face.
    overlay->transform()->SetLocalScale(Vector3(1.25f));
    overlay->AddComponent<MeshFilter>(MeshPrimitives::Box());
    overlay->AddComponent<MeshRenderer>(glassMaterial);
    GameObject* inner = GameObject::Create("Inner");
    inner->AddComponent<MeshFilter>(MeshPrimitives::Box());
    inner->AddComponent<MeshRenderer>(material_);
    const QImage image = Grab();
    const Vector3 screen = camera_->WorldToScreenPoint(Vector3(0, 0, -0.625f));
    const QRgb centre = image.pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    // Half red over full green.
    EXPECT_NEAR(qRed(centre), 128, 8);
    // With alpha 128 the glass adds 255 * 128 / 255 = 128 red and lets 255 * 127 / 255 = 127 green
    // through. Had the glass been drawn first, it would have blended with the background instead
    // of the green.
    EXPECT_NEAR(qGreen(centre), 127, 8);
    EXPECT_NEAR(qBlue(centre), 0, 8);
}

}  // namespace
