#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "RenderTestWindow.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/texture/Texture2D.h"

namespace {

constexpr int kSize = 192;

// A camera on the -z side looking along +z, as the engine's default camera looks; the distance is
// the test's (3 shows the whole quad, 0.25 a few texels large).
float gCameraDistance = 3.0f;
Matrix4x4 TestView() {
    return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) *
           glm::translate(Matrix4x4(1.0f), Vector3(0, 0, gCameraDistance));
}
Matrix4x4 TestProjection() {
    return glm::perspective(glm::radians(60.0f), 1.0f, 0.05f, 1000.0f);
}

// Where a world point lands in the grabbed image (column, row from the top).
QPoint ImagePixel(const Vector3& world) {
    const Vector4 clip = TestProjection() * TestView() * Vector4(world, 1.0f);
    const float x = (clip.x / clip.w + 1.0f) * 0.5f * kSize;
    const float y = (clip.y / clip.w + 1.0f) * 0.5f * kSize;
    return QPoint(static_cast<int>(x), kSize - 1 - static_cast<int>(y));
}

// The world point of texture coordinate (u, v) on the 2 x 2 quad at z = 0.
Vector3 QuadPoint(float u, float v) {
    return Vector3(-1.0f + 2.0f * u, -1.0f + 2.0f * v, 0.0f);
}

void AddQuad(DrawList& list, DrawMaterial material, int texture, float width1, float width2,
             Color color = Color::White()) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : corners) {
        const Vector3 p = QuadPoint(c[0], c[1]);
        list.vertices.push_back(
            DrawVertex{{p.x, p.y, p.z}, {c[0], c[1]}, {color.r, color.g, color.b, color.a}});
    }
    DrawItem item;
    item.material = material;
    item.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    item.indexCount = 6;
    item.texture = texture;
    item.width1 = width1;
    item.width2 = width2;
    list.items.push_back(item);
}

int Distance(QRgb a, Color32 b) {
    return std::abs(qRed(a) - b.r) + std::abs(qGreen(a) - b.g) + std::abs(qBlue(a) - b.b);
}

class SceneGlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        gCameraDistance = 3.0f;
        texture_ = std::make_shared<Texture2D>(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) texture_->SetPixel32(x, y, TexelColour(x, y));
        }
        texture_->Apply();
        window_ = MakeShownWindow(kSize, kSize);
        underlay_ = new SceneUnderlay(window_.get(), [this](DrawList& list, TextureUploadCache& cache) {
            list.hasCamera = true;
            list.view = TestView();
            list.projection = TestProjection();
            const int index = cache.Use(list, texture_);
            AddQuad(list, material_, material_ == DrawMaterial::Skin ? index : -1, width1_, width2_,
                    vertexColour_);
            list.items.back().checker = checker_;
        });
    }

    static Color32 TexelColour(int x, int y) {
        return Color32{static_cast<std::uint8_t>(40 + x * 3), static_cast<std::uint8_t>(200 - y * 2),
                       static_cast<std::uint8_t>((x + y) % 2 ? 220 : 30), 255};
    }

    // One frame of the window, as a picture. On a failed check the picture is kept for a look.
    QImage Grab() {
        QImage image = window_->grabWindow();
        last_ = image;
        return image;
    }
    void TearDown() override {
        if (HasFailure() && !last_.isNull()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            QDir().mkpath(QUILLMAR_TEST_TMP);
            last_.save(QString(QUILLMAR_TEST_TMP) + "/" + info->name() + ".actual.png");
        }
    }
    void FillTexture(Color32 colour) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) texture_->SetPixel32(x, y, colour);
        }
        texture_->Apply();
    }
    QRgb PixelAtUv(const QImage& image, float u, float v) { return image.pixel(ImagePixel(QuadPoint(u, v))); }

    QImage last_;
    int quads_ = 1;

    std::shared_ptr<Texture2D> texture_;
    std::unique_ptr<QQuickWindow> window_;
    SceneUnderlay* underlay_ = nullptr;
    DrawMaterial material_ = DrawMaterial::Skin;
    float width1_ = -0.01f;
    float width2_ = -0.01f;
    Color vertexColour_ = Color::White();
    bool checker_ = false;
};

TEST_F(SceneGlRendererTest, TexelColoursLandOnTheirScreenPixels) {
    const QImage image = Grab();
    ASSERT_EQ(image.size(), QSize(kSize, kSize));
    const int texels[][2] = {{0, 0}, {63, 0}, {0, 63}, {63, 63}, {31, 32}, {10, 50}, {50, 10}};
    for (const auto& t : texels) {
        const QPoint at = ImagePixel(QuadPoint((t[0] + 0.5f) / 64.0f, (t[1] + 0.5f) / 64.0f));
        EXPECT_LE(Distance(image.pixel(at), TexelColour(t[0], t[1])), 6)
            << "texel " << t[0] << "," << t[1] << " at pixel " << at.x() << "," << at.y();
    }
}

struct GridCase {
    float width1;
    float width2;
    bool lineOnTexelEdges;  // the 64-texel grid (and the 128 grid, whose lines include these)
    bool lineOnHalfTexels;  // only the 128-texel grid
};

TEST_F(SceneGlRendererTest, GridLinesFollowTheTwoWidths) {
    gCameraDistance = 0.25f;  // a texel is about 20 pixels wide
    const Color32 light{200, 180, 160, 255};
    FillTexture(light);
    const GridCase cases[] = {
        {-0.01f, -0.01f, false, false}, {0.04f, -0.01f, true, false}, {0.04f, 0.01f, true, true},
        {-0.01f, 0.01f, true, true},    {0.0f, -0.01f, true, false},  // zero is a hairline, not "off"
    };
    // Texel (32, 32): its left edge, its vertical middle line (a 128-texel edge), and its centre.
    const float v = 32.25f / 64.0f;
    for (const auto& c : cases) {
        width1_ = c.width1;
        width2_ = c.width2;
        const QImage image = Grab();
        const QRgb centre = PixelAtUv(image, 32.25f / 64.0f, 32.75f / 64.0f);
        EXPECT_LE(Distance(centre, light), 6) << "centre, widths " << c.width1 << " " << c.width2;
        const QRgb edge = PixelAtUv(image, 32.0f / 64.0f, v);
        const QRgb half = PixelAtUv(image, 32.5f / 64.0f, v);
        EXPECT_EQ(Distance(edge, light) > 60, c.lineOnTexelEdges)
            << "texel edge, widths " << c.width1 << " " << c.width2 << ": " << qRed(edge);
        EXPECT_EQ(Distance(half, light) > 60, c.lineOnHalfTexels)
            << "half texel, widths " << c.width1 << " " << c.width2 << ": " << qRed(half);
    }
}

TEST_F(SceneGlRendererTest, VertexColourCellsDrawTheirEdgeOnlyWithAWidth) {
    material_ = DrawMaterial::VertexColor;
    vertexColour_ = Color{0.9f, 0.5f, 0.2f, 1.0f};
    const Color32 fill = vertexColour_.ToColor32();
    for (float width : {0.04f, -0.01f}) {
        width1_ = width;
        const QImage image = Grab();
        EXPECT_LE(Distance(PixelAtUv(image, 0.5f, 0.5f), fill), 6);
        const QRgb edge = PixelAtUv(image, 0.01f, 0.5f);  // just inside the left edge
        EXPECT_EQ(Distance(edge, fill) > 60, width > 0) << "width " << width << ": " << qRed(edge);
    }
}

TEST_F(SceneGlRendererTest, AnEditedPixelShowsInTheNextFrame) {
    const QPoint at = ImagePixel(QuadPoint(20.5f / 64.0f, 40.5f / 64.0f));
    ASSERT_LE(Distance(Grab().pixel(at), TexelColour(20, 40)), 6);
    const Color32 painted{255, 0, 255, 255};
    texture_->SetPixel32(20, 40, painted);
    texture_->Apply();
    EXPECT_LE(Distance(Grab().pixel(at), painted), 6);
    // An unapplied write is not uploaded: the engine applies its changes when it commits them.
    texture_->SetPixel32(20, 40, Color32{0, 255, 0, 255});
    EXPECT_LE(Distance(Grab().pixel(at), painted), 6);
}

TEST_F(SceneGlRendererTest, ManyPixelEditsInAFrameCostOneUpload) {
    quads_ = 3;  // three materials share the texture
    // The frame counts in the messages tell an extra frame of the window system from a lost upload.
    Grab();
    const auto first = underlay_->uploadCount();
    EXPECT_EQ(first, 1u) << "frames " << underlay_->framesRendered();
    for (int i = 0; i < 500; ++i) {
        texture_->SetPixel32(i % 64, i / 64, Color32{static_cast<std::uint8_t>(i), 0, 0, 255});
        texture_->Apply();
    }
    Grab();
    EXPECT_EQ(underlay_->uploadCount(), first + 1) << "frames " << underlay_->framesRendered();
    Grab();
    Grab();
    EXPECT_EQ(underlay_->uploadCount(), first + 1)
        << "no change, no upload; frames " << underlay_->framesRendered();
    EXPECT_EQ(underlay_->preparedUploads(), underlay_->uploadCount())
        << "frames " << underlay_->framesRendered();
}

TEST_F(SceneGlRendererTest, TransparentTexelsShowWhatLiesBehind) {
    // The quad's left half is clear: the background shows there, the right half keeps its colours.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x) texture_->SetPixel32(x, y, Color32{0, 0, 0, 0});
    }
    texture_->Apply();
    const QImage image = Grab();
    const Color32 background = DrawList{}.background.ToColor32();
    EXPECT_LE(Distance(PixelAtUv(image, 10.5f / 64, 30.5f / 64), background), 6);
    EXPECT_LE(Distance(PixelAtUv(image, 50.5f / 64, 30.5f / 64), TexelColour(50, 30)), 6);
}

TEST_F(SceneGlRendererTest, ACheckerDrawShowsErasedTexelsOverACheckerboard) {
    // Left half clear, right half half see-through red, drawn close enough to tell the squares apart.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            texture_->SetPixel32(x, y, x < 32 ? Color32{0, 0, 0, 0} : Color32{255, 0, 0, 128});
    }
    texture_->Apply();
    gCameraDistance = 0.25f;
    checker_ = true;
    const QImage image = Grab();
    // Four squares a texel on a 64-pixel skin: the quarter texels at (0.25, 0.25) and (0.75, 0.25).
    const float u = 31.0f / 64, v = 31.0f / 64;
    const QRgb dark = PixelAtUv(image, u + 0.25f / 64, v + 0.25f / 64);
    const QRgb light = PixelAtUv(image, u + 0.75f / 64, v + 0.25f / 64);
    EXPECT_LE(Distance(dark, Color32{168, 173, 186, 255}), 8);
    EXPECT_LE(Distance(light, Color32{217, 219, 227, 255}), 8);
    const QRgb tinted = PixelAtUv(image, 32.25f / 64, v + 0.25f / 64);
    EXPECT_GT(qRed(tinted), qGreen(tinted) + 40) << "a half see-through texel lies over the board";
    EXPECT_GT(qGreen(tinted), 60);

    checker_ = false;
    const Color32 background = DrawList{}.background.ToColor32();
    EXPECT_LE(Distance(PixelAtUv(Grab(), u + 0.25f / 64, v + 0.25f / 64), background), 6);
}

}  // namespace
