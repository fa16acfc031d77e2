#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRenderWindow.h"
#include "engine/SkinLayout.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// Where a face's texels lie on its box, as the game's skins expect: the face's outward normal,
// the box corner of its top-left texel (signs of the half extents), and the directions in which
// its texel columns and rows run from there. `offset` is the face's place among the six entries of
// its box in the face tables: front, the side named "left" (on the viewer's left when facing the
// character, so the character's right, +x), the side named "right", rear, top, bottom.
struct FaceRule {
    int offset;
    const char* name;
    Vector3 normal;
    Vector3 topLeft;
    Vector3 across;
    Vector3 down;
};

// Model frame: x the character's right, y up, z the character's front. The side faces are seen from
// outside upright and unmirrored, so the strip [right side | front | left side | back] wraps the box
// without a seam; the top's row nearest the front rectangle (its last row) lies on the front edge and
// its first column on the character's right; the bottom has the top's layout.
const std::array<FaceRule, 6> kFaceRules{{
    {0, "front", {0, 0, 1}, {1, 1, 1}, {-1, 0, 0}, {0, -1, 0}},
    {1, "right side", {1, 0, 0}, {1, 1, -1}, {0, 0, 1}, {0, -1, 0}},
    {2, "left side", {-1, 0, 0}, {-1, 1, 1}, {0, 0, -1}, {0, -1, 0}},
    {3, "back", {0, 0, -1}, {-1, 1, -1}, {1, 0, 0}, {0, -1, 0}},
    {4, "top", {0, 1, 0}, {1, 1, -1}, {-1, 0, 0}, {0, 0, 1}},
    {5, "bottom", {0, -1, 0}, {1, -1, -1}, {-1, 0, 0}, {0, 0, 1}},
}};

// Each box of the character with the first of its six face-table entries and the side of the
// character it hangs on (+1 the character's right, -1 its left, 0 the middle).
struct BoxRule {
    const char* tag;
    SkinParts first;
    int side;
};
const std::array<BoxRule, 6> kBoxRules{{
    {"Head", SkinParts::FACE, 0},
    {"Body", SkinParts::BODY_FRONT, 0},
    {"LeftArm", SkinParts::LEFT_ARM_FRONT, 1},
    {"RightArm", SkinParts::RIGHT_ARM_FRONT, -1},
    {"LeftLeg", SkinParts::LEFT_LEG_FRONT, 1},
    {"RightLeg", SkinParts::RIGHT_LEG_FRONT, -1},
}};

// Faces that other boxes of the base layer cover completely: never checked.
const std::set<std::pair<std::string, int>> kCoveredFaces{
    {"Body", 1},     {"Body", 2},    {"Body", 4},    {"Body", 5},     {"LeftArm", 2},
    {"RightArm", 1}, {"LeftLeg", 2}, {"LeftLeg", 4}, {"RightLeg", 1}, {"RightLeg", 4},
};

// The directions the character is seen from: the root's yaw and the parent's pitch, as the model
// views turn them, the face (of kFaceRules) that then looks at the camera (at least this square to
// it), and how many probes at least are not hidden by other boxes from there. Straight from below
// the legs hide the head's underside, so it is seen once more from below and behind.
struct Look {
    const char* name;
    float yaw;
    float pitch;
    int facing;
    float facingAtLeast;
    std::size_t minProbes;
};
const std::array<Look, 7> kLooks{{
    {"front", 180, 0, 0, 0.99f, 10},
    {"back", 0, 0, 3, 0.99f, 10},
    {"right", 90, 0, 1, 0.99f, 6},
    {"left", 270, 0, 2, 0.99f, 6},
    {"above", 180, -90, 4, 0.99f, 4},
    {"below", 180, 90, 5, 0.99f, 4},
    {"below and behind", 0, 60, 5, 0.85f, 4},
}};

constexpr Color32 kTopLeftMark{255, 255, 255, 255};
constexpr Color32 kTopRightMark{0, 0, 0, 255};

// 72 distinct saturated colours, one per face and layer, none grey and none near the marks.
std::vector<Color32> FacePalette() {
    std::vector<Color32> colours;
    const std::uint8_t levels[] = {20, 75, 130, 185, 240};
    for (auto r : levels) {
        for (auto g : levels) {
            for (auto b : levels) {
                const bool grey = r == g && g == b;
                const bool light = r >= 185 && g >= 185 && b >= 185;
                const bool dark = r <= 75 && g <= 75 && b <= 75;
                if (!grey && !light && !dark) colours.push_back({r, g, b, 255});
            }
        }
    }
    return colours;
}

Color32 FaceColour(bool cloth, SkinParts part) {
    static const std::vector<Color32> palette = FacePalette();
    return palette[ToIndex(part) + (cloth ? kSkinPartsCount : 0)];
}

// The soft camera light of the scene renderer: a face square to the view keeps its colour, a face
// seen edge-on is dimmed to 0.6.
Color32 Lit(Color32 c, float light) {
    auto channel = [light](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v * light, 0.0f, 255.0f)));
    };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

int Distance(QRgb a, Color32 b) {
    return std::abs(qRed(a) - b.r) + std::abs(qGreen(a) - b.g) + std::abs(qBlue(a) - b.b);
}

// Where the segment from `from` to `to` enters the box (centre c, half extents h), as a fraction of
// the segment, or -1 when it misses.
float SegmentEntry(const Vector3& from, const Vector3& to, const Vector3& c, const Vector3& h) {
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        const float lo = c[axis] - h[axis];
        const float hi = c[axis] + h[axis];
        if (std::fabs(d) < 1e-6f) {
            if (from[axis] < lo || from[axis] > hi) return -1.0f;
            continue;
        }
        float t0 = (lo - from[axis]) / d;
        float t1 = (hi - from[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return -1.0f;
    }
    return enter;
}

// One texel checked in a view: where the camera maths puts it and the colour it must show.
struct Probe {
    std::string what;
    QPoint pixel;
    Color32 expected;
};

struct Param {
    bool isSteve;
    int size;
    bool cloth;
};

void PrintTo(const Param& p, std::ostream* os) {
    *os << (p.isSteve ? "classic " : "slim ") << p.size << (p.cloth ? " overlay" : " base");
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(info.param.isSteve ? "Classic" : "Slim") + std::to_string(info.param.size) +
           (info.param.cloth ? "Overlay" : "Base");
}

// The editor's Steve or Alex model (the real builder, the editable view and its materials) showing
// a marked skin: every face of both layers one colour, its top-left texel white and its top-right
// texel black, drawn by the scene renderer in a real window.
class MarkedSkinOrientationTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (!HaveXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        const Param p = GetParam();
        Runtime::Reset(std::make_shared<FakeClock>(1.0));
        Screen::SetSize(kWidth, kHeight);
        MaterialLibrary::Clear();
        ModelMaterialRegistry::RegisterAll();
        AndroidBridge::SetSide(std::make_shared<LoggingAndroidSide>());
        // Every part shown and no grid (texel centres only; the grid has its own tests).
        Config::ResetForTests();
        Config::IS_STEVE_SKIN = p.isSteve;
        Config::IS_DRAW_SKIN_3D = !p.cloth;

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera_ = cameraObject->AddComponent<Camera>();
        parent_ = GameObject::Create(p.isSteve ? "MainModuleParent" : "MainAlexModuleParent");
        model_ = CharacterModelBuilder::Build(parent_->transform(), p.isSteve,
                                              p.isSteve ? "MainModule" : "MainAlexModule");
        view_ = model_.root->AddComponent<MainModuleLogic>();
        Runtime::Frame();

        skin_ = MakeMarkedSkin(p.isSteve, p.size);
        view_->setTextutreSkin(skin_);
        view_->modulePartShowOrHide();
        Runtime::Frame();

        window_ = ShowModelWindow(kWidth, kHeight);
        new SceneUnderlay(window_.get(), [](DrawList& list, TextureUploadCache& cache) {
            SceneDrawListBuilder::Build(list, cache);
        });
    }

    void TearDown() override {
        window_.reset();
        AndroidBridge::SetSide(nullptr);
        Runtime::Reset();
        MaterialLibrary::Clear();
        Config::ResetForTests();
    }

    static std::shared_ptr<Texture2D> MakeMarkedSkin(bool isSteve, int size) {
        auto skin = std::make_shared<Texture2D>(size, size);
        skin->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size * size), Color32{0, 0, 0, 0}));
        const int ratio = SkinLayout::RatioFor(size);
        for (bool cloth : {false, true}) {
            const SkinPartsTable& table =
                cloth ? SkinLayout::PartsClothTable(isSteve) : SkinLayout::PartsTable(isSteve);
            for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
                const SkinElement rect = table[SkinPartAt(i)].Scaled(ratio);
                for (int y = rect.GetY(); y < rect.GetY() + rect.GetHeigth(); ++y) {
                    for (int x = rect.GetX(); x < rect.GetX() + rect.GetWidth(); ++x) {
                        skin->SetPixel32(x, y, FaceColour(cloth, SkinPartAt(i)));
                    }
                }
                // Rows count from the bottom: the rectangle's top row is its last.
                const int top = rect.GetY() + rect.GetHeigth() - 1;
                skin->SetPixel32(rect.GetX(), top, kTopLeftMark);
                skin->SetPixel32(rect.GetX() + rect.GetWidth() - 1, top, kTopRightMark);
            }
        }
        skin->Apply();
        return skin;
    }

    void Turn(const Look& look) {
        model_.root->transform()->SetLocalEulerAngles(Vector3(0.0f, look.yaw, 0.0f));
        parent_->transform()->SetEulerAngles(Vector3(look.pitch, 0.0f, 0.0f));
        Runtime::Frame();
    }

    // The probes of the faces of the shown layer that look at the camera: their top-left and
    // top-right texels and one texel inside, each where no other box hides it.
    std::vector<Probe> Probes(const Look& look, std::set<std::pair<std::string, int>>& checked) {
        const Param p = GetParam();
        const int ratio = SkinLayout::RatioFor(p.size);
        const SkinPartsTable& table =
            p.cloth ? SkinLayout::PartsClothTable(p.isSteve) : SkinLayout::PartsTable(p.isSteve);
        Transform* root = model_.root->transform();
        const Vector3 cameraWorld = camera_->transform()->position();
        const Vector3 cameraModel =
            root->InverseTransformPoint(cameraWorld) * CharacterModelLayout::kTexelsPerUnit;
        const auto parts = CharacterModelLayout::Parts(p.isSteve);
        std::vector<Probe> probes;
        for (const BoxRule& box : kBoxRules) {
            const CharacterPartInfo* part = CharacterModelLayout::FindPart(p.isSteve, box.tag);
            EXPECT_NE(part, nullptr) << box.tag;
            if (!part) continue;
            EXPECT_EQ(part->centreTexels.x > 0   ? 1
                      : part->centreTexels.x < 0 ? -1
                                                 : 0,
                      box.side)
                << box.tag << " hangs on the wrong side of the character";
            const float grow = p.cloth ? part->clothGrowTexels : 0.0f;
            const Vector3 half = part->sizeTexels * 0.5f + Vector3(grow);
            for (const FaceRule& face : kFaceRules) {
                if (face.offset != kFaceRules[look.facing].offset) continue;
                const Vector3 worldNormal = glm::normalize(root->TransformDirection(face.normal));
                const SkinParts skinPart = SkinPartAt(ToIndex(box.first) + face.offset);
                const SkinElement rect = table[skinPart].Scaled(ratio);
                const float acrossLength = 2.0f * glm::dot(glm::abs(face.across), half);
                const float downLength = 2.0f * glm::dot(glm::abs(face.down), half);
                EXPECT_FLOAT_EQ(rect.GetWidth() / float(ratio), acrossLength - 2.0f * grow)
                    << box.tag << " " << face.name << ": rectangle width against the box";
                EXPECT_FLOAT_EQ(rect.GetHeigth() / float(ratio), downLength - 2.0f * grow)
                    << box.tag << " " << face.name << ": rectangle height against the box";
                const Vector3 corner = part->centreTexels + face.topLeft * half;
                const float light = 0.6f + 0.4f * std::fabs(worldNormal.z);
                const Color32 body = FaceColour(p.cloth, skinPart);
                struct Texel {
                    const char* what;
                    int col;
                    int row;
                    Color32 colour;
                };
                const int cols = rect.GetWidth();
                const int rows = rect.GetHeigth();
                const Texel texels[] = {{"top-left mark", 0, 0, kTopLeftMark},
                                        {"top-right mark", cols - 1, 0, kTopRightMark},
                                        {"inside", cols / 2, rows / 2, body}};
                for (const Texel& t : texels) {
                    const Vector3 point = corner + face.across * ((t.col + 0.5f) * acrossLength / cols) +
                                          face.down * ((t.row + 0.5f) * downLength / rows);
                    const Vector3 world = root->TransformPoint(point / CharacterModelLayout::kTexelsPerUnit);
                    if (glm::dot(worldNormal, glm::normalize(cameraWorld - world)) < 0.5f) continue;
                    if (Hidden(parts, *part, p.cloth, cameraModel, point + face.normal * 0.01f)) continue;
                    const Vector3 screen = camera_->WorldToScreenPoint(world);
                    std::ostringstream what;
                    what << look.name << ": " << box.tag << " " << face.name << " ("
                         << table[skinPart].GetName() << ") " << t.what;
                    probes.push_back({what.str(),
                                      QPoint(static_cast<int>(std::floor(screen.x)),
                                             static_cast<int>(std::floor(kHeight - screen.y))),
                                      Lit(t.colour, light)});
                    checked.insert({box.tag, face.offset});
                }
            }
        }
        return probes;
    }

    // Another box of the layer lies between the camera and the point, or the ray passes so close
    // to one (further than a neighbour in the same plane) that the pixel may show either.
    static bool Hidden(std::span<const CharacterPartInfo> parts, const CharacterPartInfo& own, bool cloth,
                       const Vector3& cameraModel, const Vector3& point) {
        constexpr float kMargin = 0.35f;
        const float length = glm::length(point - cameraModel);
        for (const CharacterPartInfo& other : parts) {
            if (other.tag == own.tag) continue;
            const Vector3 half = other.sizeTexels * 0.5f + Vector3(cloth ? other.clothGrowTexels : 0.0f);
            // Overlapping overlay boxes share the plane there: either may win the pixel.
            if (SegmentEntry(point, point, other.centreTexels, half + Vector3(0.02f)) >= 0.0f) return true;
            const float entry = SegmentEntry(cameraModel, point, other.centreTexels, half);
            if (entry >= 0.0f && entry < 1.0f) return true;
            const float nearEntry =
                SegmentEntry(cameraModel, point, other.centreTexels, half + Vector3(kMargin));
            if (nearEntry >= 0.0f && (1.0f - nearEntry) * length > 2.0f * kMargin) return true;
        }
        return false;
    }

    void SaveImages(const std::string& name, const QImage& rendered, const std::vector<Probe>& probes) {
        QDir().mkpath(QUILLMAR_TEST_TMP);
        const QString base = QString(QUILLMAR_TEST_TMP) + "/" + QString::fromStdString(name);
        rendered.save(base + ".rendered.png");
        QImage expected = rendered.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&expected);
        for (const Probe& probe : probes) {
            painter.setPen(QColor(255, 0, 255));
            painter.setBrush(QColor(probe.expected.r, probe.expected.g, probe.expected.b));
            painter.drawRect(probe.pixel.x() - 2, probe.pixel.y() - 2, 4, 4);
        }
        painter.end();
        expected.save(base + ".expected.png");
    }

    Camera* camera_ = nullptr;
    GameObject* parent_ = nullptr;
    CharacterModelObjects model_;
    MainModuleLogic* view_ = nullptr;
    std::shared_ptr<Texture2D> skin_;
    std::unique_ptr<QQuickWindow> window_;
};

TEST_P(MarkedSkinOrientationTest, EveryMarkedCornerShowsWhereTheGameExpectsIt) {
    std::set<std::pair<std::string, int>> checked;
    for (const Look& look : kLooks) {
        Turn(look);
        const Vector3 facing = model_.root->transform()->TransformDirection(kFaceRules[look.facing].normal);
        ASSERT_LT(facing.z, -look.facingAtLeast)
            << look.name << ": the " << kFaceRules[look.facing].name << " does not face the camera";
        const std::vector<Probe> probes = Probes(look, checked);
        const QImage image = window_->grabWindow();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        EXPECT_GE(probes.size(), look.minProbes) << look.name;
        int wrong = 0;
        for (const Probe& probe : probes) {
            ASSERT_TRUE(image.rect().contains(probe.pixel)) << probe.what;
            const QRgb seen = image.pixel(probe.pixel);
            const bool right = Distance(seen, probe.expected) <= 15;
            wrong += right ? 0 : 1;
            EXPECT_TRUE(right) << probe.what << " at " << probe.pixel.x() << "," << probe.pixel.y()
                               << ": expected " << int(probe.expected.r) << "," << int(probe.expected.g)
                               << "," << int(probe.expected.b) << ", seen " << qRed(seen) << ","
                               << qGreen(seen) << "," << qBlue(seen);
        }
        if (wrong > 0) {
            SaveImages(ParamName({GetParam(), 0}) + "_" + look.name, image, probes);
        }
    }
    for (const BoxRule& box : kBoxRules) {
        for (const FaceRule& face : kFaceRules) {
            if (kCoveredFaces.count({box.tag, face.offset}) == 0) {
                EXPECT_EQ(checked.count({box.tag, face.offset}), 1u)
                    << box.tag << " " << face.name << " was seen from no direction";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModelsSizesLayers, MarkedSkinOrientationTest,
                         ::testing::Values(Param{true, 64, false}, Param{false, 64, false},
                                           Param{true, 128, false}, Param{false, 128, false},
                                           Param{true, 64, true}, Param{false, 64, true},
                                           Param{true, 128, true}, Param{false, 128, true}),
                         ParamName);

}  // namespace
