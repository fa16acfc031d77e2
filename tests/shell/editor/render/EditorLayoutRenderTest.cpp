#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/quillmar/QuillmarApp.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "engine/SkinLayout.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "flat/PlaneModuleScene.h"
#include "platform/render/FrameLoop.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/IconProvider.h"
#include "platform/ui_qt/UiStage.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ModelEditorScreen.h"
#include "shell/EditorScene.h"
#include "shell/MainControlLogic.h"
#include "support/AppScript.h"
#include "support/QtRenderTestEnvironment.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/MainModuleLogic.h"

// The editor screens as drawn in the real window at the window sizes a user tried: 450 x 800 (the
// default), 270 x 480 (the smallest) and 1200 x 700 (landscape). Nothing of the window covers the
// editing area (no grid cell, no part of the model at rest, with any size bar open), the grid, its
// frames and the live preview stay inside the free middle, the overlay's grid lines lie on the
// base's, every icon keeps its strokes, and the previews draw the base layer opaque with the
// body's overlay winning where overlays meet, at every angle.
namespace {

struct WindowSize {
    int width;
    int height;
};
constexpr WindowSize kSizes[] = {{450, 800}, {270, 480}, {1200, 700}};

std::string Label(const WindowSize& s) {
    return std::to_string(s.width) + " x " + std::to_string(s.height);
}

// --- The skins the checks paint with ---

constexpr Color32 kGrey{128, 128, 128, 255};
constexpr Color32 kLight{210, 210, 210, 255};
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{230, 30, 30, 255};
constexpr Color32 kGreen{30, 200, 30, 255};
constexpr Color32 kCyan{30, 200, 220, 255};
constexpr Color32 kMagenta{220, 30, 200, 255};
constexpr Color32 kYellow{230, 220, 30, 255};
// Blue, but fully transparent: the game draws it blue all the same.
constexpr Color32 kClearBlue{30, 60, 230, 0};

void Fill(Texture2D& skin, const SkinElement& r, Color32 colour) {
    for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x)
        for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) skin.SetPixel32(x, y, colour);
}

// Grey all over with a transparent overlay, and per face what `paint` adds.
std::shared_ptr<Texture2D> MakeSkin(const std::function<void(Texture2D&)>& paint) {
    auto skin = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) skin->SetPixel32(x, y, kGrey);
    const SkinPartsTable& cloth = SkinLayout::PartsClothTable(true);
    for (std::size_t p = 0; p < kSkinPartsCount; ++p) Fill(*skin, cloth[static_cast<SkinParts>(p)], kClear);
    paint(*skin);
    skin->Apply();
    return skin;
}

// --- The window, the scene and the UI ---

MainControlLogic* Control() {
    GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
    return go ? go->GetComponent<MainControlLogic>() : nullptr;
}

// A world point in window coordinates (logical pixels, y down).
QPointF ToWindow(QQuickWindow* window, const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    const qreal ratio = window->effectiveDevicePixelRatio();
    return QPointF(s.x / ratio, (Screen::height() - s.y) / ratio);
}

// A UI element's rectangle in window coordinates.
QRectF WindowRect(const UIObject* element) {
    const float scale = UIRoot::inst().scale();
    return QRectF(element->rootX() * scale, element->rootY() * scale, element->width() * scale,
                  element->height() * scale);
}

QImage Grab(QQuickWindow* window) {
    return window->grabWindow();
}

QRgb PixelAt(const QImage& image, QQuickWindow* window, QPointF at) {
    const qreal ratio = image.width() / static_cast<qreal>(window->width());
    return image.pixel(std::clamp(static_cast<int>(at.x() * ratio), 0, image.width() - 1),
                       std::clamp(static_cast<int>(at.y() * ratio), 0, image.height() - 1));
}

int Luminance(QRgb p) {
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// The eight corners of a mesh's bounds, in window coordinates.
std::vector<QPointF> CornersOnWindow(QQuickWindow* window, GameObject* go) {
    std::vector<QPointF> corners;
    auto* renderer = go->GetComponent<Renderer>();
    const std::shared_ptr<Mesh> mesh = renderer ? renderer->drawnMesh() : nullptr;
    if (!mesh) return corners;
    const Bounds& b = mesh->bounds();
    for (int k = 0; k < 8; ++k) {
        const Vector3 sign((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
        corners.push_back(ToWindow(window, go->transform()->TransformPoint(b.center + b.extents * sign)));
    }
    return corners;
}

QRectF BoundingRect(const std::vector<QPointF>& points) {
    if (points.empty()) return {};
    qreal x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// Inside the area, with a pixel's slack for rounding.
bool Inside(const QRectF& area, const QRectF& r) {
    return area.adjusted(-1, -1, 1, 1).contains(r);
}

// Runs the app in a window of the given size on the screen the mark opens, with the skin handed
// in through `skinField`, and the steps after it has shown; a failed step's name, or "".
std::string RunApp(const char* folder, const WindowSize& size, int mark,
                   std::shared_ptr<Texture2D>* skinField, std::shared_ptr<Texture2D> skin,
                   const std::function<std::vector<AppScript::Step>(QuillmarApp&)>& steps) {
    QtRenderTestEnvironment::App("shell_editor_render_tests");
    const QString root = QString(QUILLMAR_TEST_TMP) + "/" + folder;
    QDir(root).removeRecursively();
    const AppOptions options = EditorRunOptions(root);
    EXPECT_TRUE(options.errors.empty());
    *skinField = std::move(skin);
    // Each run starts as a fresh start of the app does: the base layers painted.
    Config::IS_STEVE_SKIN = true;
    Config::IS_DRAW_SKIN_PLANE = true;
    Config::IS_DRAW_SKIN_3D = true;
    Config::IS_DRAW_SKIN_3D_PART = true;
    Config::SCENES_SWITCH_MARK = mark;
    // The guarded buttons know nothing of clicks in an earlier run.
    CommonUtils::ResetFastClick();
    std::string failed;
    {
        QuillmarApp app(options);
        EditorScene::Register();
        QQuickWindow* window = app.window();
        FrameLoop* loop = app.frameLoop();
        std::uint64_t resized = 0;
        std::vector<AppScript::Step> all = {
            {"window sized", [&] { return window->isExposed(); },
             [&] {
                 window->resize(size.width, size.height);
                 resized = loop->frameCount();
                 loop->Wake();
             }},
            // Frames at the new size until the picture stops changing: the layout and the scene
            // have followed it.
            {"settled",
             [&] {
                 return window->width() == size.width && Control() &&
                        loop->frameCount() >= resized + FrameLoop::kMinSettleFrames && loop->idle();
             },
             [] {}},
        };
        for (auto& step : steps(app)) {
            // The frames idle while nothing changes: what a step does from outside the input (a
            // click fired, a model turned) wakes them, as a user's input would.
            all.push_back({step.name, std::move(step.ready), [act = std::move(step.act), loop] {
                               act();
                               loop->Wake();
                           }});
        }
        all.push_back({"closed", [] { return true; }, [&] { window->close(); }});
        AppScript script(std::move(all));
        EXPECT_EQ(app.Run(), 0);
        failed = script.failed;
    }
    UIRoot::inst().RemoveChildren();
    *skinField = nullptr;
    Config::SCENES_SWITCH_MARK = 0;
    return failed;
}

// The size bars one after another: the brush's (open when a screen opens), the mosaic's, the
// eraser's, each with `check` run while it is open.
std::vector<AppScript::Step> WithEachSizeBarOpen(UIComponent* (*screen)(),
                                                 const std::function<void(const char*)>& check) {
    std::vector<AppScript::Step> steps;
    auto frames = std::make_shared<int>(0);
    for (const char* tool : {"btnDraw", "btnMosaicDraw", "btnClearColor"}) {
        steps.push_back({"tool chosen", [] { return true; },
                         [screen, tool, frames] {
                             *frames = 0;
                             if (UIButton* b = screen()->GetButton(tool); b && !b->selected()) b->FireClick();
                         }});
        // The bar slides out over 0.2 s.
        steps.push_back({"bar open", [frames] { return ++*frames > 20; }, [check, tool] { check(tool); }});
    }
    return steps;
}

UIComponent* FlatPanel() {
    return UIRoot::inst().layerContent(UILayer::MainPanel);
}
UIComponent* TopWindow() {
    return UIRoot::inst().topWindow();
}

// What a run came to: the step it got stuck at (none) and each problem its checks found.
void Report(const std::string& failed, const std::vector<std::string>& problems) {
    EXPECT_EQ(failed, "");
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The flat editor's large preview opened, up to the moment its model shows.
std::vector<AppScript::Step> OpenLargePreview() {
    return {
        {"preview opened", [] { return true; }, [] { FlatPanel()->GetButton("btnShowModule")->FireClick(); }},
        {"preview shown",
         [] {
             GameObject* model = Control()->flatScreen->planeModules.PlaneModule;
             return model && model->activeInHierarchy();
         },
         [] {}},
    };
}

// --- The flat editor ---

// No control covers any cell of the grid (with any size bar open), the cells lie inside the free
// middle, and so does the live preview, clear of the grid, whichever face it turns to.
TEST(EditorLayoutRenderTest, NothingCoversTheFlatGridAndItsPreviewStaysInTheFreeMiddle) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Label(size));
        Config::CURRENT_SHOW_PLANE_PART = 2;  // the body: its front is the largest face
        std::vector<std::string> problems;
        const auto skin = MakeSkin([](Texture2D&) {});
        const std::string failed = RunApp(
            "layout_flat", size, Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN, skin,
            [&](QuillmarApp& app) {
                QQuickWindow* window = app.window();
                const auto gridRect = [window] {
                    PlaneDrawView& view = *Control()->flatScreen->planeLayers->objects().planeDrawLogic;
                    std::vector<QPointF> points;
                    for (PlaneDrawCell& cell : view.pixelList()) {
                        const Vector3 c = view.grid().cellCentre(cell.i, cell.j);
                        const float q = view.layer().pitch * 0.5f;
                        for (Vector2 d : {Vector2(-q, -q), Vector2(q, -q), Vector2(-q, q), Vector2(q, q)})
                            points.push_back(ToWindow(
                                window,
                                view.grid().gridObject()->transform()->TransformPoint(c + Vector3(d, 0))));
                    }
                    return points;
                };
                auto steps = WithEachSizeBarOpen(&FlatPanel, [&app, &problems, gridRect](const char* tool) {
                    const QRectF area = WindowRect(Control()->flatScreen->editArea);
                    const auto points = gridRect();
                    if (points.empty()) problems.push_back(std::string(tool) + ": no grid");
                    for (const QPointF& p : points) {
                        // Just inside each corner of each cell.
                        const QPointF towards = BoundingRect(points).center() - p;
                        const QPointF inset =
                            p + towards * (1.5 / std::max(1.0, std::hypot(towards.x(), towards.y())));
                        if (app.stage()->IsInteractiveAt(inset))
                            problems.push_back(std::string(tool) + ": a control covers the grid at " +
                                               std::to_string(inset.x()) + ", " + std::to_string(inset.y()));
                    }
                    if (!Inside(area, BoundingRect(points)))
                        problems.push_back(std::string(tool) + ": the grid leaves the free middle");
                });
                // The live preview on every side.
                for (const char* face : {"SurfaceFront", "SurfaceBack", "SurfaceLeft", "SurfaceRight",
                                         "SurfaceTop", "SurfaceBottom"}) {
                    steps.push_back(
                        {face, [] { return true; }, [face] { FlatPanel()->GetButton(face)->FireClick(); }});
                    steps.push_back(
                        {"turned", [] { return true; },
                         [&app, &problems, window, face, gridRect] {
                             const QRectF area = WindowRect(Control()->flatScreen->editArea);
                             GameObject* live = Control()->flatScreen->planeModules.PlayerPlaneRefresh;
                             std::vector<QPointF> corners;
                             for (Transform* child : live->transform()->children()) {
                                 if (!child->gameObject()->activeSelf()) continue;
                                 for (QPointF p : CornersOnWindow(window, child->gameObject()))
                                     corners.push_back(p);
                             }
                             const QRectF preview = BoundingRect(corners);
                             if (corners.empty()) problems.push_back(std::string(face) + ": no preview");
                             if (!Inside(area, preview))
                                 problems.push_back(
                                     std::string(face) + ": the preview leaves the middle " +
                                     std::to_string(preview.left()) + "," + std::to_string(preview.top()) +
                                     " " + std::to_string(preview.right()) + "," +
                                     std::to_string(preview.bottom()) + " area " +
                                     std::to_string(area.left()) + "," + std::to_string(area.top()) + " " +
                                     std::to_string(area.right()) + "," + std::to_string(area.bottom()));
                             if (preview.intersects(BoundingRect(gridRect())))
                                 problems.push_back(std::string(face) + ": the preview covers the grid");
                             if (app.stage()->IsInteractiveAt(preview.center()))
                                 problems.push_back(std::string(face) + ": a control covers the preview");
                         }});
                }
                return steps;
            });
        Config::CURRENT_SHOW_PLANE_PART = 1;
        Report(failed, problems);
    }
}

// The dark grid lines along a line of the window from `from` to `to`: the centre of each run of
// dark pixels, in window coordinates along the line.
std::vector<double> DarkRuns(const QImage& image, QQuickWindow* window, QPointF from, QPointF to) {
    std::vector<double> runs;
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int steps = static_cast<int>(length * 4);
    int start = -1;
    for (int k = 0; k <= steps; ++k) {
        const QPointF p = from + (to - from) * (static_cast<double>(k) / steps);
        // Darker than halfway from the light cells to a line.
        const bool dark = Luminance(PixelAt(image, window, p)) < 180;
        if (dark && start < 0) start = k;
        if ((!dark || k == steps) && start >= 0) {
            runs.push_back(length * (start + (dark ? k : k - 1)) / 2.0 / steps);
            start = -1;
        }
    }
    return runs;
}

// In the overlay layer, over a see-through overlay face, the overlay's grid lines run exactly on
// the base's: one line per cell edge, where the base's cell edges are; and the red box that
// frames the overlay shows whole in the free middle.
TEST(EditorLayoutRenderTest, TheOverlaysGridLinesLieOnTheBaseGridsLines) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Label(size));
        Config::CURRENT_SHOW_PLANE_PART = 2;
        std::vector<std::string> problems;
        const auto skin = MakeSkin(
            [](Texture2D& s) { Fill(s, SkinLayout::PartsTable(true)[SkinParts::BODY_FRONT], kLight); });
        int frames = 0;
        const std::string failed = RunApp(
            "layout_overlay", size, Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN, skin,
            [&](QuillmarApp& app) {
                QQuickWindow* window = app.window();
                return std::vector<AppScript::Step>{
                    {"overlay painted", [] { return true; },
                     [] { FlatPanel()->GetButton("btnSkinOrCloth")->FireClick(); }},
                    {"shown", [&] { return ++frames > 10; },
                     [&app, &problems, window] {
                         const QImage image = Grab(window);
                         PlaneDrawView& base = *Control()->flatScreen->planeLayers->objects().planeDrawLogic;
                         const auto at = [&](int i, int j, float di, float dj) {
                             const float p = base.layer().pitch;
                             const Vector3 c = base.grid().cellCentre(i, j) + Vector3(di * p, dj * p, 0.0f);
                             return ToWindow(window,
                                             base.grid().gridObject()->transform()->TransformPoint(c));
                         };
                         const int w = base.width, h = base.height;
                         // Across a row and down a column, from the middle of the first cell to the
                         // middle of the last: w - 1 (h - 1) lines, each on a cell edge of the base.
                         struct Scan {
                             const char* what;
                             QPointF from, to;
                             int lines;
                             std::function<QPointF(int)> edge;
                         };
                         const Scan scans[] = {
                             {"across", at(0, h / 2, 0, 0), at(w - 1, h / 2, 0, 0), w - 1,
                              [&](int k) { return at(k, h / 2, -0.5f, 0); }},
                             {"down", at(w / 2, 0, 0, 0), at(w / 2, h - 1, 0, 0), h - 1,
                              [&](int k) { return at(w / 2, k, 0, -0.5f); }},
                         };
                         for (const Scan& s : scans) {
                             const auto runs = DarkRuns(image, window, s.from, s.to);
                             if (static_cast<int>(runs.size()) != s.lines) {
                                 problems.push_back(std::string(s.what) + ": " + std::to_string(runs.size()) +
                                                    " lines instead of " + std::to_string(s.lines));
                                 continue;
                             }
                             for (int k = 1; k <= s.lines; ++k) {
                                 const QPointF e = s.edge(k);
                                 const double expected = std::hypot(e.x() - s.from.x(), e.y() - s.from.y());
                                 if (std::abs(runs[k - 1] - expected) > 1.5)
                                     problems.push_back(std::string(s.what) + ": line " + std::to_string(k) +
                                                        " at " + std::to_string(runs[k - 1]) +
                                                        ", the edge at " + std::to_string(expected));
                             }
                         }
                         // The red box whole in the free middle, not under a control, and drawn.
                         const QRectF area = WindowRect(Control()->flatScreen->editArea);
                         for (GameObject* box : Control()->flatScreen->planeLayers->objects().RedBoxes) {
                             if (!box->activeInHierarchy()) continue;
                             const QRectF frame = BoundingRect(CornersOnWindow(window, box));
                             if (!Inside(area, frame))
                                 problems.push_back("the red box leaves the free middle");
                             const qreal t = 1.5;
                             for (QPointF side : {QPointF(frame.left() + t, frame.center().y()),
                                                  QPointF(frame.right() - t, frame.center().y()),
                                                  QPointF(frame.center().x(), frame.top() + t),
                                                  QPointF(frame.center().x(), frame.bottom() - t)}) {
                                 if (app.stage()->IsInteractiveAt(side))
                                     problems.push_back("a control covers the red box");
                                 const QRgb p = PixelAt(image, window, side);
                                 if (!(qRed(p) > 180 && qGreen(p) < 140))
                                     problems.push_back("the red box is not drawn at " +
                                                        std::to_string(side.x()) + ", " +
                                                        std::to_string(side.y()));
                             }
                         }
                     }},
                };
            });
        Config::CURRENT_SHOW_PLANE_PART = 1;
        Report(failed, problems);
    }
}

// Every icon of the bars and columns keeps its strokes at the size it is shown: where the icon
// drawn at exactly that size has a stroke, the window shows one. (A selected or disabled button
// shows no white icon.)
TEST(EditorLayoutRenderTest, EveryIconKeepsItsStrokesAtEveryWindowSize) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    struct IconRow {
        const char* button;
        const char* icon;
        bool captioned;  // a column's button: the icon sits in the disc above the caption
    };
    const IconRow rows[] = {
        {"btnMenu", "menu", false},         {"btnCreateSkin", "new", false},
        {"btnSaveSkin", "save", false},     {"btnSkinMarket", "market", false},
        {"btnShare", "share", false},       {"btnSetting", "settings", false},
        {"btnMosaicDraw", "mosaic", true},  {"btnClearColor", "eraser", true},
        {"btnFillColor", "fill", true},     {"btnGetColor", "picker", true},
        {"btnSkinOrCloth", "layers", true}, {"btnShowModule", "model3d", true},
        {"btnSelected", "parts", true},     {"btnSkinScenes", "scene", true},
        {"btnReset", "reset", true},        {"btnSwitchEditModule", "switch", true},
    };
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Label(size));
        std::vector<std::string> problems;
        const std::string failed = RunApp(
            "layout_icons", size, Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN,
            MakeSkin([](Texture2D&) {}), [&](QuillmarApp& app) {
                QQuickWindow* window = app.window();
                return std::vector<AppScript::Step>{
                    {"icons", [] { return true; },
                     [&problems, &rows, window] {
                         const QImage image = Grab(window);
                         const float scale = UIRoot::inst().scale();
                         const qreal ratio = image.width() / static_cast<qreal>(window->width());
                         const int side = static_cast<int>(std::lround(48 * scale * ratio));
                         IconProvider icons;
                         for (const IconRow& row : rows) {
                             UIButton* button = FlatPanel()->GetButton(row.button);
                             if (!button || button->selected() || !button->enabled()) continue;
                             const QRectF r = WindowRect(button);
                             // The icon's middle: the button's, or its disc's (4 + 36 design pixels down).
                             const QPointF middle(r.center().x(),
                                                  row.captioned ? r.top() + 40 * scale : r.center().y());
                             const QImage drawn = icons.requestImage(QString(row.icon) + "?color=FFFFFF",
                                                                     nullptr, QSize(side, side));
                             const int x0 = static_cast<int>(std::lround(middle.x() * ratio - side / 2.0));
                             const int y0 = static_cast<int>(std::lround(middle.y() * ratio - side / 2.0));
                             int strokes = 0, shown = 0;
                             for (int y = 0; y < side; ++y)
                                 for (int x = 0; x < side; ++x) {
                                     if (qAlpha(drawn.pixel(x, y)) < 200) continue;
                                     ++strokes;
                                     // The stroke may land a pixel off: the brightest of its neighbours.
                                     int best = 0;
                                     for (int dy = -1; dy <= 1; ++dy)
                                         for (int dx = -1; dx <= 1; ++dx) {
                                             const QPoint at(x0 + x + dx, y0 + y + dy);
                                             if (image.rect().contains(at))
                                                 best = std::max(best, Luminance(image.pixel(at)));
                                         }
                                     // A stroke of a pixel straddling two shows half bright in each.
                                     if (best >= 110) ++shown;
                                 }
                             if (strokes == 0 || shown < strokes * 9 / 10)
                                 problems.push_back(std::string(row.button) + ": " + std::to_string(shown) +
                                                    " of " + std::to_string(strokes) +
                                                    " stroke pixels shown");
                         }
                     }}};
            });
        Report(failed, problems);
    }
}

// --- The 3D editor ---

// At rest the whole model lies in the free middle and no control covers any corner of its parts,
// with any size bar open.
TEST(EditorLayoutRenderTest, NothingCoversTheModelAtRestInTheThreeDEditor) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Label(size));
        std::vector<std::string> problems;
        const std::string failed = RunApp(
            "layout_3d", size, Config::OPEN_MODULE_EDIT, &Config::CURRENT_3D_SKIN,
            MakeSkin([](Texture2D&) {}), [&](QuillmarApp& app) {
                QQuickWindow* window = app.window();
                return WithEachSizeBarOpen(&TopWindow, [&app, &problems, window](const char* tool) {
                    auto* screen = TopWindow()->gameObject()->GetComponent<ModelEditorScreen>();
                    const QRectF area = WindowRect(screen->editArea);
                    MainModuleLogic* view = Control()->mainSteveModuleLogic;
                    std::vector<QPointF> all;
                    for (GameObject* part : view->partMeshes()) {
                        if (!part || !part->activeInHierarchy()) continue;
                        for (QPointF p : CornersOnWindow(window, part)) {
                            all.push_back(p);
                            if (app.stage()->IsInteractiveAt(p))
                                problems.push_back(std::string(tool) + ": a control covers " + part->name());
                        }
                    }
                    if (all.empty()) problems.push_back("no model");
                    if (!Inside(area, BoundingRect(all)))
                        problems.push_back(std::string(tool) + ": the model leaves the middle");
                });
            });
        Report(failed, problems);
    }
}

// --- The previews ---

// The large preview (the flat editor's 3D view) draws the base layer opaque, as the game does: a
// base texel with alpha 0 shows its colour, not the inside of the head. Where overlays meet, the
// body's wins over the arms' and the legs', the right leg's over the left's, at every angle and
// in every frame.
TEST(EditorLayoutRenderTest, ThePreviewDrawsTheBaseOpaqueAndOneOverlayWinsWhereTheyMeet) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const auto skin = MakeSkin([](Texture2D& s) {
        const SkinPartsTable& base = SkinLayout::PartsTable(true);
        const SkinPartsTable& cloth = SkinLayout::PartsClothTable(true);
        Fill(s, base[SkinParts::FACE], kClearBlue);
        Fill(s, base[SkinParts::HEAD_REAR], kYellow);
        Fill(s, cloth[SkinParts::BODY_FRONT], kRed);
        Fill(s, cloth[SkinParts::RIGHT_ARM_FRONT], kGreen);
        Fill(s, cloth[SkinParts::LEFT_ARM_FRONT], kGreen);
        Fill(s, cloth[SkinParts::RIGHT_LEG_FRONT], kCyan);
        Fill(s, cloth[SkinParts::LEFT_LEG_FRONT], kMagenta);
    });
    // Points on the front of the model (texels, model frame: x to the character's right, z to its
    // front) with the colour that must win there.
    struct Probe {
        const char* what;
        Vector3 texels;
        Color32 expected;
    };
    std::vector<Probe> probes = {{"the transparent face", {0.5f, 19.5f, 4.0f}, kClearBlue}};
    for (float y : {5.0f, 7.0f, 9.0f, 11.0f, 13.0f}) {
        probes.push_back({"body over right arm", {-4.0f, y, 2.3f}, kRed});
        probes.push_back({"body over left arm", {4.0f, y, 2.3f}, kRed});
    }
    for (float y : {-7.0f, -4.0f, -1.0f, 1.0f})
        probes.push_back({"right leg over left leg", {0.0f, y, 2.26f}, kCyan});
    for (float x : {-2.0f, 2.0f}) probes.push_back({"body over leg", {x, 3.0f, 2.3f}, kRed});

    const auto near = [](QRgb p, Color32 c) {
        // Lit at a slant the colour darkens; its strongest channel stays the same.
        const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
        const int expected[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k)
            for (int l = 0; l < 3; ++l)
                if ((expected[k] > expected[l] + 100) != (channels[k] > channels[l] + 40)) return false;
        return true;
    };
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Label(size));
        std::vector<std::string> problems;
        int frames = 0;
        const std::string failed =
            RunApp("layout_preview", size, Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN, skin,
                   [&](QuillmarApp& app) {
                       QQuickWindow* window = app.window();
                       std::vector<AppScript::Step> steps = OpenLargePreview();
                       for (float yaw : {180.0f, 165.0f, 195.0f, 150.0f, 210.0f}) {
                           for (int frame = 0; frame < 2; ++frame) {
                               steps.push_back(
                                   {"turned", [] { return true; },
                                    [yaw, &frames] {
                                        frames = 0;
                                        GameObject* model = Control()->flatScreen->planeModules.PlaneModule;
                                        model->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
                                    }});
                               steps.push_back(
                                   {"drawn", [&frames] { return ++frames > 2; },
                                    [&probes, &problems, &near, window, yaw] {
                                        const QImage image = Grab(window);
                                        GameObject* model = Control()->flatScreen->planeModules.PlaneModule;
                                        for (const Probe& p : probes) {
                                            const Vector3 world = model->transform()->TransformPoint(
                                                p.texels / CharacterModelLayout::kTexelsPerUnit);
                                            const QRgb seen = PixelAt(image, window, ToWindow(window, world));
                                            if (!near(seen, p.expected))
                                                problems.push_back(std::string(p.what) + " at yaw " +
                                                                   std::to_string(static_cast<int>(yaw)) +
                                                                   ": " + QColor(seen).name().toStdString());
                                        }
                                    }});
                           }
                       }
                       return steps;
                   });
        Report(failed, problems);
    }
}

// The preview's side buttons are titled by the face they turn to the viewer, as the flat editor
// names the faces ("Left" is the character's right side, on the viewer's left), and the one
// chosen last stays lit.
TEST(EditorLayoutRenderTest, ThePreviewsSideButtonsShowTheFacesTheyAreTitledBy) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const auto skin = MakeSkin([](Texture2D& s) {
        const SkinPartsTable& base = SkinLayout::PartsTable(true);
        Fill(s, base[SkinParts::FACE], Color32{30, 60, 230, 255});
        Fill(s, base[SkinParts::HEAD_REAR], kYellow);
        Fill(s, base[SkinParts::HEAD_LEFT], kGreen);
        Fill(s, base[SkinParts::HEAD_RIGHT], kMagenta);
    });
    struct Side {
        const char* title;
        Color32 face;
    };
    const Side sides[] = {
        {"Left", kGreen}, {"Right", kMagenta}, {"Back", kYellow}, {"Front", {30, 60, 230, 255}}};
    std::vector<std::string> problems;
    int frames = 0;
    const std::string failed = RunApp(
        "layout_preview_sides", kSizes[0], Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN, skin,
        [&](QuillmarApp& app) {
            QQuickWindow* window = app.window();
            std::vector<AppScript::Step> steps = OpenLargePreview();
            for (const Side& side : sides) {
                steps.push_back({side.title, [] { return true; },
                                 [&frames, &problems, side] {
                                     frames = 0;
                                     UIComponent* look = TopWindow();
                                     UIButton* chosen = nullptr;
                                     for (const char* name : {"btnFront", "btnBack", "btnLeft", "btnRight"})
                                         if (look->GetButton(name)->title() == side.title)
                                             chosen = look->GetButton(name);
                                     if (!chosen) {
                                         problems.push_back(std::string("no button titled ") + side.title);
                                         return;
                                     }
                                     chosen->FireClick();
                                     if (!chosen->selected())
                                         problems.push_back(std::string(side.title) + " is not lit");
                                 }});
                steps.push_back({"turned", [&frames] { return ++frames > 3; },
                                 [&problems, window, side] {
                                     const QImage image = Grab(window);
                                     GameObject* model = Control()->flatScreen->planeModules.PlaneModule;
                                     const Vector3 head = model->transform()->TransformPoint(
                                         Vector3(0.0f, 19.0f, 0.0f) / CharacterModelLayout::kTexelsPerUnit);
                                     const QRgb seen = PixelAt(image, window, ToWindow(window, head));
                                     const int d = std::abs(qRed(seen) - side.face.r) +
                                                   std::abs(qGreen(seen) - side.face.g) +
                                                   std::abs(qBlue(seen) - side.face.b);
                                     if (d > 60)
                                         problems.push_back(std::string(side.title) + " shows " +
                                                            QColor(seen).name().toStdString());
                                 }});
            }
            return steps;
        });
    Report(failed, problems);
}

}  // namespace
