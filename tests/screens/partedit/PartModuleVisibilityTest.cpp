/*
 * Builds the two part models without any window and checks which of their objects are active for a
 * given part, layer and top window. Each model has six base meshes, six overlay meshes and six
 * boxes, and a part is shown by switching these objects on and off. The view takes its inputs from
 * static Config fields, so a test sets those first and then calls ModulePartDrawShowOrHide. The
 * last tests cover the rule that picks a model by top window, and finding the pair again in the
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "common/Config.h"
#include "views3d/ModelMaterialRegistry.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"

namespace {

// The part models alone, without the editor's windows.
class PartModuleVisibilityTest : public ::testing::Test {
protected:
    // The order matters: materials are registered after the library is cleared, which would drop
    // them again, and before the models are built.
    void SetUp() override {
        Config::ResetForTests();
        Runtime::Reset(std::make_shared<FakeClock>(1.0));
        MaterialLibrary::Clear();
        ModelMaterialRegistry::RegisterAll();
        pair = PartModuleBuilder::BuildPair();
    }
    // Runtime, material library and Config are shared by the whole process, so values left here
    // would leak into the next test.
    void TearDown() override {
        Runtime::Reset();
        MaterialLibrary::Clear();
        Config::ResetForTests();
    }

    // Names of the eighteen objects below the root that are active.
    static std::set<std::string> Shown(const PartModuleObjects& m) {
        std::set<std::string> shown;
        // Reads each object's own flag, so an inactive root does not affect the result. Names go
        // into a set, which makes the comparison independent of order but relies on them being
        // unique.
        for (const auto& group : {m.base, m.cloth, m.boxes})
            for (GameObject* go : group)
                if (go->activeSelf()) shown.insert(go->name());
        return shown;
    }

    PartModulePair pair;
};

struct ShowCase {
    // May lie outside 1 to 6; the table uses 0, 7 and -1 to show that such a number leaves
    // everything hidden, even in overlay mode.
    int part;
    bool baseLayer;
    std::set<std::string> shown;
};

TEST_F(PartModuleVisibilityTest, TheChosenPartAloneIsShownWithItsOverlayOnlyInOverlayMode) {
    // An overlay's number is its base number plus 6, for example Renderer11 and Renderer17. The
    // arms are crossed: part 3 is Renderer11 and part 4 is Renderer10.
    const ShowCase cases[] = {
        {1, true, {"Renderer08"}},
        {1, false, {"Renderer08", "Renderer14", "BoxHead"}},
        {2, true, {"Renderer09"}},
        {2, false, {"Renderer09", "Renderer15", "BoxBody"}},
        {3, true, {"Renderer11"}},
        {3, false, {"Renderer11", "Renderer17", "BoxLeftArm"}},
        {4, true, {"Renderer10"}},
        {4, false, {"Renderer10", "Renderer16", "BoxRightArm"}},
        {5, true, {"Renderer12"}},
        {5, false, {"Renderer12", "Renderer18", "BoxLeftLeg"}},
        {6, true, {"Renderer13"}},
        {6, false, {"Renderer13", "Renderer19", "BoxRightLeg"}},
        {0, false, {}},
        {7, false, {}},
        {-1, true, {}},
    };
    // Nothing is hidden between the rows, so each call also has to switch off what the previous
    // row left on.
    for (const PartModuleObjects* model : {&pair.steve, &pair.alex}) {
        for (const ShowCase& c : cases) {
            Config::CURRENT_SHOW_PLANE_PART = c.part;
            Config::IS_DRAW_SKIN_3D_PART = c.baseLayer;
            model->view->ModulePartDrawShowOrHide();
            EXPECT_EQ(Shown(*model), c.shown)
                << model->root->name() << " part " << c.part << " base " << c.baseLayer;
        }
    }
}

TEST_F(PartModuleVisibilityTest, HideAllHidesEveryObject) {
    // Overlay mode gives the part objects of all three kinds, and the assertion below makes sure
    // there is something to hide.
    Config::IS_DRAW_SKIN_3D_PART = false;
    pair.steve.view->ModulePartDrawShowOrHide();
    ASSERT_FALSE(Shown(pair.steve).empty());
    pair.steve.view->hideAll();
    EXPECT_TRUE(Shown(pair.steve).empty());
}

TEST_F(PartModuleVisibilityTest, ThePartMeshesArePlainMeshesWithCollidersAndTheirTags) {
    for (const PartModuleObjects* model : {&pair.steve, &pair.alex}) {
        for (std::size_t i = 0; i < 6; ++i) {
            for (GameObject* mesh : {model->base[i], model->cloth[i]}) {
                EXPECT_NE(mesh->GetComponent<MeshRenderer>(), nullptr) << mesh->name();
                EXPECT_NE(mesh->GetComponent<MeshCollider>(), nullptr) << mesh->name();
                // Base and overlay mesh of a part share one tag, so a hit on either leads to the
                // same part.
                EXPECT_EQ(mesh->tag(), model->base[i]->tag());
            }
            EXPECT_EQ(model->boxes[i]->GetComponent<MeshCollider>(), nullptr) << "a shell never stops a ray";
        }
        EXPECT_EQ(model->base[3]->tag(), "LeftArm");
        EXPECT_EQ(model->base[3]->name(), "Renderer11");
    }
}

TEST_F(PartModuleVisibilityTest, TheFrameRuleShowsOnlyTheCurrentPartModelUnderTheBodyPartWindow) {
    struct FrameCase {
        // Empty when no window is open, in which case both models are hidden.
        std::optional<std::string> top;
        bool isSteve;
        bool steveShown;
        bool alexShown;
    };
    const FrameCase cases[] = {
        {std::string(Config::THREE_D_PART_ACTIVITY), true, true, false},
        {std::string(Config::THREE_D_PART_ACTIVITY), false, false, true},
        {std::string(Config::THREE_D_ACTIVITY), true, false, false},
        {std::string(Config::SHOW_PLANE_MODULE), false, false, false},
        {std::nullopt, true, false, false},
    };
    // The rows run one after another on the same pair, so the second has to hide the model that
    // the first one showed. The isSteve value matters only under the part window.
    for (const FrameCase& c : cases) {
        PartModuleBuilder::ShowForTopWindow(pair.steve.root, pair.alex.root, c.top, c.isSteve);
        EXPECT_EQ(pair.steve.root->activeSelf(), c.steveShown) << c.top.value_or("none") << c.isSteve;
        EXPECT_EQ(pair.alex.root->activeSelf(), c.alexShown) << c.top.value_or("none") << c.isSteve;
    }
}

TEST_F(PartModuleVisibilityTest, TheSceneGivesBackThePairEvenWithItsRootsInactive) {
    // Both roots are switched off first, because a search limited to active objects would miss
    // them.
    pair.steve.root->SetActive(false);
    pair.alex.root->SetActive(false);
    const auto found = PartModuleBuilder::FindInScene();
    ASSERT_TRUE(found.has_value());
    // Compares pointers, so the search has to return the existing objects and not a newly built
    // pair.
    EXPECT_EQ(found->steve.view, pair.steve.view);
    EXPECT_EQ(found->alex.view, pair.alex.view);
    EXPECT_EQ(found->steve.parent, pair.steve.parent);
    EXPECT_EQ(found->alex.boxes[3], pair.alex.boxes[3]);
}

}  // namespace
