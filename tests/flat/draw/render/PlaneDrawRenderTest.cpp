// The flat layout as the scene renderer draws it in a real window: cells show their texels'
// colours, transparent base cells show the checkerboard, the overlay blends over the base layer.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "../../../support/QtRenderTestEnvironment.h"
#include "common/Config.h"
#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"

namespace {

// Used for both the window and the scene's Screen, so that a projected point and a grabbed pixel
// share one scale.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Qt allows one application object per process, so it is made on the first call and kept until the
// process ends. argc and argv are static because QGuiApplication keeps referring to them.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "flat_draw_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // The platform, the render loop and the graphics API have to be chosen before the
        // application and the first window exist; later changes have no effect.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// Sum of the red, green and blue differences, from 0 to 765, with alpha ignored. A pixel of (196,
// 42, 61) is 4 + 2 + 1 = 7 away from kBase and passes a limit of 8.
int Distance(QRgb a, Color32 b) {
    return std::abs(qRed(a) - b.r) + std::abs(qGreen(a) - b.g) + std::abs(qBlue(a) - b.b);
}

// Builds the flat scene with a known skin and shows it in a real window. Tests change Config or
// the scene, refresh the views if needed, and then read single pixels from a grab.
class PlaneDrawRenderTest : public ::testing::Test {
protected:
    // The two layer colours are 400 apart by Distance, far beyond the tolerances used here, so one
    // cannot pass for the other.
    static constexpr Color32 kBase{200, 40, 60, 255};
    static constexpr Color32 kCloth{20, 90, 230, 255};

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Skipping returns from SetUp at once but TearDown still runs, so it has to cope with a
        // window and an image that were never set.
        if (!display || !*display) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(kWidth, kHeight);
        Config::ResetForTests();  // the classic model, no grid, the base layer
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera_ = cameraObject->AddComponent<Camera>();
        flat_ = PlaneDrawBuilder::Build();
        // The overlay stands at z 9, one unit nearer to the camera than the base layer at z 10.
        PlaneDrawBuilder::Place(flat_, Vector3(0, 0, 10), Vector3(0, 0, 9));

        // Opaque base texels except the face's first column, which is erased; the overlay is
        // transparent except its first row.
        skin_ = std::make_shared<Texture2D>(64, 64);
        const SkinElement face = SkinLayout::PartsTable(true)[SkinParts::FACE];
        const SkinElement hat = SkinLayout::PartsClothTable(true)[SkinParts::FACE];
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                skin_->SetPixel32(face.GetX() + x, face.GetY() + y,
                                  x == 0 ? Color32{255, 255, 255, 0} : kBase);
                skin_->SetPixel32(hat.GetX() + x, hat.GetY() + y, y == 0 ? kCloth : Color32{0, 0, 0, 0});
            }
        }
        // Both views receive the same texture before either one rebuilds its face.
        for (PlaneDrawView* view : views()) view->setTextutreSkin(skin_, true);
        for (PlaneDrawView* view : views()) view->refreshPart(SkinParts::FACE);
        Runtime::Frame();

        App();
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::black);
        window_->setFlags(Qt::Window | Qt::FramelessWindowHint);
        window_->resize(kWidth, kHeight);
        window_->show();
        // A window that is not yet exposed may have nothing to grab, so the scene is attached only
        // once it is on screen.
        QtRenderTestEnvironment::WaitExposed(window_.get());
        new SceneUnderlay(window_.get(), [](DrawList& list, TextureUploadCache& cache) {
            SceneDrawListBuilder::Build(list, cache);
        });
    }
    void TearDown() override {
        // The image is kept only for a failed test that got as far as grabbing one, under the
        // test's own name.
        if (HasFailure() && !last_.isNull()) {
            QDir().mkpath(QUILLMAR_TEST_TMP);
            last_.save(QString(QUILLMAR_TEST_TMP) + "/" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".actual.png");
        }
        // The window goes first, because its draw callback reads the scene that Runtime::Reset
        // takes down.
        window_.reset();
        Runtime::Reset();
        Config::ResetForTests();
    }

    std::array<PlaneDrawView*, 2> views() { return {flat_.planeDrawLogic, flat_.planeDrawClothLogic}; }

    // The image pixel at an offset (in cells) from the centre of a cell of a view.
    QPoint Pixel(PlaneDrawView& view, int i, int j, Vector2 offset = Vector2(0.0f)) const {
        // Offsets are in cells and the grid's local space is in pitches, so an offset of 0.5 in x
        // lands on the cell's right edge. The grid's transform then adds the zoom and position.
        const float pitch = view.layer().pitch;
        const Vector3 local = view.grid().cellCentre(i, j) + Vector3(offset * pitch, 0.0f);
        const Vector3 screen =
            camera_->WorldToScreenPoint(view.grid().gridObject()->transform()->TransformPoint(local));
        // Screen y runs up from the bottom and image y down from the top, so screen row 0 becomes
        // image row 639.
        return QPoint(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    QImage Grab() { return last_ = window_->grabWindow(); }

    Camera* camera_ = nullptr;
    PlaneDrawObjects flat_;
    std::shared_ptr<Texture2D> skin_;
    std::unique_ptr<QQuickWindow> window_;
    // The latest grab, null until a test calls Grab; TearDown saves it on failure.
    QImage last_;
};

// The overlay is switched off so that its painted bottom row cannot cover the base cells being
// sampled.
TEST_F(PlaneDrawRenderTest, OpaqueCellsShowTheirTexelsAndErasedOnesTheCheckerboard) {
    flat_.PixelClothParent->SetActive(false);
    const QImage image = Grab();
    EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawLogic, 3, 3)), kBase), 8);
    // The erased column: its quarters alternate dark and light.
    const Color32 dark = PlaneDrawGrid::kCheckerDark.ToColor32();
    const Color32 light = PlaneDrawGrid::kCheckerLight.ToColor32();
    // Samples the bottom, a middle and the top row of the erased column, at points a quarter cell
    // from the centre. The lower left and upper right squares are dark, the lower right one light.
    for (int j : {0, 4, 7}) {
        EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawLogic, 0, j, Vector2(-0.25f, -0.25f))), dark),
                  8);
        EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawLogic, 0, j, Vector2(0.25f, -0.25f))), light),
                  8);
        EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawLogic, 0, j, Vector2(0.25f, 0.25f))), dark), 8);
    }
}

// Row 0 of the overlay is opaque and hides the base; row 5 is transparent and lets it through.
// Column 4 stays clear of the erased base column 0.
TEST_F(PlaneDrawRenderTest, TheOverlayCoversTheBaseWhereItIsOpaque) {
    Config::IS_DRAW_SKIN_PLANE = false;
    // The views have to be refreshed after the switch, so that the overlay and its red box are set
    // up for painting.
    for (PlaneDrawView* view : views()) view->refreshPart(SkinParts::FACE);
    const QImage image = Grab();
    EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawClothLogic, 4, 0)), kCloth), 8);
    EXPECT_LE(Distance(image.pixel(Pixel(*flat_.planeDrawClothLogic, 4, 5)), kBase), 8);
    // The red box of the face's shape frames the overlay grid.
    EXPECT_TRUE(flat_.RedBoxes[PlaneDrawFrames::k400_400]->activeSelf());
    // Height of the middle of the box's top bar above the centre: half of 8 zoomed cells, which is
    // 9.6 pitches, then the margin and half the stroke.
    const float edge = 8 * PlaneDrawClothLogic::kLayer.pitch * 2.4f * 0.5f + PlaneDrawFrames::kRedBoxMargin +
                       PlaneDrawFrames::kRedBoxWidth * 0.5f;
    const Vector3 screen = camera_->WorldToScreenPoint(Vector3(0.0f, edge, 9.0f));
    EXPECT_LE(Distance(image.pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y)),
                       PlaneDrawFrames::kRedBoxColor.ToColor32()),
              12);
}

}  // namespace

namespace {

TEST_F(PlaneDrawRenderTest, GridLinesShowOverTransparentOverlayCells) {
    Config::IS_DRAW_SKIN_PLANE = false;
    Config::IS_SHOW_MESH = true;
    // The widest line leaves the most room for a single sampled pixel to fall on it.
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    for (PlaneDrawView* view : views()) view->refreshPart(SkinParts::FACE);
    const QImage image = Grab();
    // On the edge between two transparent overlay cells: the line, darker than the cell's middle.
    const QRgb middle = image.pixel(Pixel(*flat_.planeDrawClothLogic, 4, 5));
    // Half a cell to the right of the centre is the edge shared by columns 4 and 5.
    const QRgb edge = image.pixel(Pixel(*flat_.planeDrawClothLogic, 4, 5, Vector2(0.5f, 0.0f)));
    EXPECT_LE(Distance(middle, kBase), 12);
    // kBase adds up to 300 over its three channels, so the line must come out below about 150.
    EXPECT_LT(qRed(edge) + qGreen(edge) + qBlue(edge), (qRed(middle) + qGreen(middle) + qBlue(middle)) / 2);
    Config::IS_SHOW_MESH = false;
}

}  // namespace
