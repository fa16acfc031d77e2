#include <functional>

#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneDrawView.h"
#include "platform/runtime/Transform.h"
#include "support/EditorSceneTest.h"
#include "views3d/PartModuleBuilder.h"

namespace {

constexpr Color32 kSkinBlue{40, 60, 220, 255};
// Every screen starts painting with the first quick colour.
constexpr Color32 kRed{255, 0, 0, 255};

// Each editor screen of the scene the app starts, used as the user uses it: the mouse and the
// fingers turn (or move), zoom and paint what the screen shows.
class EditorSceneInputTest : public EditorSceneTest {
protected:
    // The mouse wheel and two fingers moving apart each zoom in: `scaled` grows.
    void ExpectEachZoomEnlarges(const GameObject* shown, const Transform* scaled) {
        struct Way {
            const char* name;
            std::function<void(QPointF)> zoomIn;
        };
        const Way ways[] = {{"the mouse wheel", [this](QPointF at) { Wheel(at, 5); }},
                            {"two fingers", [this](QPointF at) { Pinch(at, 30, 8); }}};
        for (const Way& way : ways) {
            const auto at = WindowPointOn(shown);
            ASSERT_TRUE(at) << way.name << ": not in view";
            const float before = scaled->localScale().x;
            way.zoomIn(*at);
            EXPECT_GT(scaled->localScale().x, before + 0.05f) << way.name;
        }
    }

    // A click on what the screen shows paints the texel under it, in the paint colour only.
    void ExpectClickPaints(const GameObject* shown, const std::function<std::shared_ptr<Texture2D>()>& skin) {
        ASSERT_NE(skin(), nullptr);
        ASSERT_TRUE(ChangedTexels(*skin(), kSkinBlue).empty()) << "the screen shows the handed skin";
        const auto at = WindowPointOn(shown);
        ASSERT_TRUE(at) << "not in view";
        Click(*at);
        const std::vector<Color32> changed = ChangedTexels(*skin(), kSkinBlue);
        ASSERT_FALSE(changed.empty()) << "nothing painted";
        for (const Color32& c : changed) EXPECT_EQ(c, kRed);
    }

    // A quick drag of the left button across a model turns it.
    void ExpectDragTurns(const GameObject* model) {
        const auto at = WindowPointOn(model);
        ASSERT_TRUE(at) << "not in view";
        const Quaternion before = model->transform()->rotation();
        Drag(Qt::LeftButton, *at, QPointF(30, 0), 5);
        EXPECT_GT(DegreesBetween(model->transform()->rotation(), before), 10.0f);
    }

    // The whole model and the body-part model: turned, zoomed and painted on the skin they show.
    void ExpectModelTurnsZoomsAndPaints(const char* modelName) {
        GameObject* model = Object(modelName);
        ASSERT_NE(model, nullptr) << modelName;
        ExpectDragTurns(model);
        ExpectEachZoomEnlarges(model, model->transform());
        ExpectClickPaints(model, [model] { return ShownSkin(model); });
    }
};

TEST_F(EditorSceneInputTest, TheFlatEditorMovesZoomsAndPaintsItsGrid) {
    StartScreen(Config::OPEN_PLANE_EDIT, SolidSkin(64, kSkinBlue));
    ASSERT_EQ(TopWindowName(), "") << "the flat editor is the main panel, under no window";
    GameObject* grid = Object(PlaneDrawBuilder::kPixelParentName);
    ASSERT_NE(grid, nullptr);
    // Panning and zooming act on the root of both layers.
    Transform* layers = grid->transform()->parent();

    const auto at = WindowPointOn(grid);
    ASSERT_TRUE(at) << "the grid is not in view";
    const Vector3 rest = layers->localPosition();
    Drag(Qt::RightButton, *at, QPointF(12, -8), 5);
    EXPECT_GT(glm::distance(layers->localPosition(), rest), 0.1f) << "a right-button drag moves the grid";

    ExpectEachZoomEnlarges(grid, layers);
    ExpectClickPaints(grid, [grid] { return grid->GetComponent<PlaneDrawView>()->getPlaneTexture2D(); });
}

TEST_F(EditorSceneInputTest, TheThreeDEditorTurnsZoomsAndPaintsTheModel) {
    StartScreen(Config::OPEN_MODULE_EDIT, SolidSkin(64, kSkinBlue));
    ASSERT_EQ(TopWindowName(), Config::THREE_D_ACTIVITY);
    ExpectModelTurnsZoomsAndPaints("MainModule");
}

TEST_F(EditorSceneInputTest, TheBodyPartEditorTurnsZoomsAndPaintsThePart) {
    StartScreen(Config::OPEN_MODULE_PART_EDIT, SolidSkin(64, kSkinBlue));
    ASSERT_EQ(TopWindowName(), Config::THREE_D_PART_ACTIVITY);
    ExpectModelTurnsZoomsAndPaints(PartModuleBuilder::kSteveName);
}

}  // namespace
