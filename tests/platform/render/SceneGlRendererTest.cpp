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

// A camera at (0, 0, -3) looking along +z, as the engine's default camera looks.
Matrix4x4 TestView() {
    return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 3));
}
Matrix4x4 TestProjection() {
    return glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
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
        });
    }

    static Color32 TexelColour(int x, int y) {
        return Color32{static_cast<std::uint8_t>(40 + x * 3), static_cast<std::uint8_t>(200 - y * 2),
                       static_cast<std::uint8_t>((x + y) % 2 ? 220 : 30), 255};
    }

    QImage Grab() { return window_->grabWindow(); }

    std::shared_ptr<Texture2D> texture_;
    std::unique_ptr<QQuickWindow> window_;
    SceneUnderlay* underlay_ = nullptr;
    DrawMaterial material_ = DrawMaterial::Skin;
    float width1_ = -0.01f;
    float width2_ = -0.01f;
    Color vertexColour_ = Color::White();
};

TEST_F(SceneGlRendererTest, TexelColoursLandOnTheirScreenPixels) {
    const QImage image = Grab();
    if (std::getenv("DUMP")) image.save(std::getenv("DUMP"));
    ASSERT_EQ(image.size(), QSize(kSize, kSize));
    const int texels[][2] = {{0, 0}, {63, 0}, {0, 63}, {63, 63}, {31, 32}, {10, 50}, {50, 10}};
    for (const auto& t : texels) {
        const QPoint at = ImagePixel(QuadPoint((t[0] + 0.5f) / 64.0f, (t[1] + 0.5f) / 64.0f));
        EXPECT_LE(Distance(image.pixel(at), TexelColour(t[0], t[1])), 6)
            << "texel " << t[0] << "," << t[1] << " at pixel " << at.x() << "," << at.y();
    }
}

}  // namespace
