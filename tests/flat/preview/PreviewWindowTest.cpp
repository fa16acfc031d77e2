/*
 * Tests the large model preview, from opening its window to the return of the screen beneath.
 * Opening puts the window on top and hands the skin to the host, which passes it to the scene; the
 * model appears only after a delay counted in frames of the fake clock. While any window is on
 * top, the host tells the scene so on each frame, and the small live previews hide. The side
 * buttons and touch rotation share one rotation vector in Config, so a drag goes on from the side
 * last chosen. Closing works in two steps: the model goes in the click, the window after its
 * transition.
 */
#include <QTest>
#include <cmath>

#include "PreviewFixture.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/DOTween.h"
#include "platform/ui/UIContract.h"
#include "platform/ui_qt/UIObjectImpl.h"

namespace {
class PreviewWindowTest : public PreviewFixture {
protected:
    // What the flat editor's and the body-part editor's preview buttons do.
    void OpenPreview(const std::shared_ptr<Texture2D>& texture) {
        // The window comes first and the model second. A failed assertion here ends only this
        // helper, not the test that called it.
        ASSERT_NE(host->openWindowByName(Config::SHOW_PLANE_MODULE), nullptr);
        host->showHidePlaneModule(true, texture);
    }
    // Gives each movement a frame of its own, so the gesture code sees a series of small steps and
    // not one jump. The closing second lets rotation tweens finish before a test reads the angles.
    void Drag(Vector2 from, Vector2 step, int frames) {
        InputFeed::BeginTouch(0, from);
        Frame();
        Vector2 at = from;
        for (int k = 0; k < frames; ++k) {
            at += step;
            InputFeed::MoveTouch(0, at);
            Frame();
        }
        InputFeed::EndTouch(0, at);
        Frame();
        Run(1.0);
    }
};

// Any colour would do, since the tests compare which texture object is shown and never its pixels.
constexpr Color32 kGreen{20, 180, 60, 255};

TEST_F(PreviewWindowTest, TheLargePreviewOfTheCurrentModelShowsTheSkinWhenTheDelayIsOver) {
    for (bool isSteve : {true, false}) {
        Config::IS_STEVE_SKIN = isSteve;
        GameObject* shown = isSteve ? scene().PlaneModule : scene().PlaneAlexModule;
        GameObject* other = isSteve ? scene().PlaneAlexModule : scene().PlaneModule;
        PlaneModuleLogic* view = isSteve ? scene().planeSteveModuleLogic : scene().planeAlexModuleLogic;
        // The two passes use different skin widths, so they cover the 64 and the 128 material as
        // well as both models.
        auto skin = Skin(isSteve ? 64 : 128, kGreen);
        OpenPreview(skin);
        Frame();
        EXPECT_EQ(TopName(), Config::SHOW_PLANE_MODULE);
        // With the delay of 0.6 s, the frame above and the 33 frames here make 34, about 0.567 s,
        // so the model must still be hidden. The next Run adds 4 frames and reaches about 0.633 s.
        Run(PlaneModuleScene::kShowPreviewDelay - 0.05);
        EXPECT_FALSE(shown->activeSelf()) << "not before 0.6 s";
        Run(0.06);
        EXPECT_TRUE(shown->activeSelf()) << isSteve;
        EXPECT_FALSE(other->activeSelf()) << isSteve;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(view->partRenderer(i)->sharedMaterial()->mainTexture(), skin) << i;
        }
        // Compares with the library's own material object, so the renderer must use the shared one
        // for this skin width and not a copy.
        EXPECT_EQ(view->partRenderer(0)->sharedMaterial(),
                  MaterialLibrary::Load(isSteve ? "Materials/64_plane_head" : "Materials/128_plane_head"));
        EXPECT_FALSE(scene().PlayerPlaneRefresh->activeSelf()) << "the live preview hides under a window";
        EXPECT_FALSE(scene().PlayerAlexPlaneRefresh->activeSelf());
        // Closes the window and waits until it has gone, so the second pass opens it afresh.
        Click(Button(Config::SHOW_PLANE_MODULE, "close"));
        Run(0.5);
    }
}

TEST_F(PreviewWindowTest, CloseHidesTheModelAtOnceAndTheWindowAfterItsTransition) {
    OpenPreview(Skin(64, kGreen));
    Run(0.7);
    ASSERT_TRUE(scene().PlaneModule->activeSelf());
    // The user has pitched both previews' parents by touch.
    for (GameObject* module : {scene().PlaneModule, scene().PlaneAlexModule})
        module->transform()->parent()->SetLocalEulerAngles(Vector3(30.0f, 0.0f, 0.0f));

    // FireClick runs no frame, so the checks below see only what the click handler did itself.
    Button(Config::SHOW_PLANE_MODULE, "close")->FireClick();
    EXPECT_FALSE(scene().PlaneModule->activeSelf()) << "hidden in the click itself";
    EXPECT_FALSE(scene().PlaneAlexModule->activeSelf());
    // Both parents have to be level again, also the one whose model was not on show.
    for (GameObject* module : {scene().PlaneModule, scene().PlaneAlexModule})
        EXPECT_TRUE(SameRotation(module->transform()->parent()->localRotation(), Rotation::Identity()));
    Run(ShowPlaneModuleLogic::kCloseDelay - 0.05);
    EXPECT_EQ(TopName(), Config::SHOW_PLANE_MODULE) << "the window plays its quit transition first";
    Run(0.06);
    EXPECT_EQ(UIRoot::inst().topWindow(), nullptr);
    // The host reports an uncovered screen again once no window is on top, and that brings the
    // live preview back.
    EXPECT_TRUE(scene().PlayerPlaneRefresh->activeSelf()) << "the live preview is back";
}

// A close within the delay must not leave the model showing over the flat editor afterwards.
TEST_F(PreviewWindowTest, ClosingBeforeTheDelayDropsTheWaitingShowing) {
    OpenPreview(Skin(64, kGreen));
    // Well inside the 0.6 s delay, so the showing is still waiting when the window closes.
    Run(0.2);
    Click(Button(Config::SHOW_PLANE_MODULE, "close"));
    // Runs far past the moment at which the model was due, so a showing that was still waiting
    // would turn up here.
    Run(1.5);
    EXPECT_FALSE(scene().PlaneModule->activeSelf());
    EXPECT_FALSE(scene().PlaneAlexModule->activeSelf());

    // Reopening right away still shows the model 0.6 s later.
    OpenPreview(Skin(64, kGreen));
    Run(0.65);
    EXPECT_TRUE(scene().PlaneModule->activeSelf());
}

TEST_F(PreviewWindowTest, SideButtonsTurnTheModelAndLevelItsParent) {
    struct Case {
        const char* button;
        Vector3 vector;
    };
    // Yaw 0 shows the back, so the front is at 180 and the sides lie 90 degrees either way.
    const Case cases[] = {{"btnBack", {0, 0, 0}},
                          {"btnLeft", {0, -90, 0}},
                          {"btnRight", {0, 90, 0}},
                          {"btnFront", {0, 180, 0}}};
    OpenPreview(Skin(64, kGreen));
    Run(0.7);
    Transform* model = scene().PlaneModule->transform();
    Transform* parent = model->parent();
    for (const Case& c : cases) {
        // A running rotation tween on each, as a touch rotation leaves them.
        parent->SetLocalEulerAngles(Vector3(-40.0f, 0.0f, 0.0f));
        // Both tweens last 1 s, but the checks come about half a second after the click. A tween
        // that the button failed to stop would still be running then and pulling its object away
        // from the chosen side.
        DOTween::DOLocalRotate(*parent, Vector3(-60.0f, 0.0f, 0.0f), 1.0f);
        DOTween::DOLocalRotate(*model, Vector3(0.0f, 33.0f, 0.0f), 1.0f);
        Frame();
        Click(Button(Config::SHOW_PLANE_MODULE, c.button));
        Run(0.5);
        // The vector keeps the signed angle, -90 for the left side. The turned objects are
        // compared as rotations instead, where -90 and 270 are the same.
        EXPECT_EQ(Config::MODULE_PREVIEW_ROTATE_VECTOR3, c.vector) << c.button;
        EXPECT_TRUE(SameRotation(model->localRotation(), Euler(c.vector))) << c.button;
        EXPECT_TRUE(SameRotation(parent->rotation(), Rotation::Identity())) << c.button;
        EXPECT_FALSE(DOTween::IsTweening(*model)) << c.button;
        EXPECT_FALSE(DOTween::IsTweening(*parent)) << c.button;
    }
}

// Calls the view directly with codes that belong to no side. The stored vector must survive, yet
// it is still applied to the model, and the parent is still levelled.
TEST_F(PreviewWindowTest, AnUnknownSideKeepsTheRotationVector) {
    PlaneModuleLogic* view = scene().planeSteveModuleLogic;
    Config::MODULE_PREVIEW_ROTATE_VECTOR3 = Vector3(0.0f, 42.0f, 0.0f);
    view->transform()->parent()->SetLocalEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
    for (int code : {0, 5, -1}) {
        view->setRotate(code);
        EXPECT_EQ(Config::MODULE_PREVIEW_ROTATE_VECTOR3, Vector3(0.0f, 42.0f, 0.0f)) << code;
        EXPECT_TRUE(SameRotation(view->transform()->localRotation(), Euler({0, 42, 0}))) << code;
        EXPECT_TRUE(SameRotation(view->transform()->parent()->rotation(), Rotation::Identity())) << code;
    }
}

TEST_F(PreviewWindowTest, ASkinOfAnotherWidthLeavesThePreviousOneShowing) {
    PlaneModuleLogic* view = scene().planeSteveModuleLogic;
    auto first = Skin(64, kGreen);
    view->setTextureSkin(first);
    // Neither a width of 100 nor a null texture may replace the skin set first.
    view->setTextureSkin(Skin(100, kGreen));
    view->setTextureSkin(nullptr);
    EXPECT_EQ(view->partRenderer(5)->sharedMaterial()->mainTexture(), first);
}

// The back button turns the model to yaw 0; a drag then turns it on from there, without painting.
TEST_F(PreviewWindowTest, ATouchRotationContinuesFromTheChosenSide) {
    OpenPreview(Skin(64, kGreen));
    Run(0.7);
    Click(Button(Config::SHOW_PLANE_MODULE, "btnBack"));
    // The start has to be exactly 0, or the bound on the yaw below would say nothing about where
    // the drag began.
    ASSERT_EQ(Config::MODULE_PREVIEW_ROTATE_VECTOR3.y, 0.0f);
    // Six steps of 30 move the finger 180 units to the right, from x 200 to 380, at a constant
    // height.
    Drag(Vector2(200.0f, 640.0f), Vector2(30.0f, 0.0f), 6);
    const float yaw = Config::MODULE_PREVIEW_ROTATE_VECTOR3.y;
    EXPECT_NE(yaw, 0.0f);
    EXPECT_LT(std::abs(yaw), 179.0f) << "from 0, not from the front's 180";
    // Angles read back lie in [0, 360) while the stored yaw may be negative, so it is wrapped
    // first: -50 would be compared as 310.
    EXPECT_NEAR(scene().PlaneModule->transform()->localEulerAngles().y, Mathf::Repeat(yaw, 360.0f), 0.05f);
    EXPECT_EQ(host->planePaints, 0) << "the preview is never painted";
}

// The screens the preview opens over: the flat editor's main panel alone, and the body-part
// editor's window over the main panel it hid.
class PreviewCoverTest : public PreviewWindowTest {
protected:
    // The base set-up goes first, because it empties the UI root and loads the package these
    // screens are made from. The panel goes into a layer and does not count as a top window; the
    // part screen is only made here, and a test adds it when it wants that editor underneath.
    void SetUp() override {
        PreviewWindowTest::SetUp();
        panel = UIPackage::CreateObject(Config::UI_PACKAGE, "h_Index");
        ASSERT_NE(panel, nullptr);
        panel->MakeFullScreen();
        UIRoot::inst().SetLayerContent(UILayer::MainPanel, panel);
        partScreen = UIPackage::CreateObject(Config::UI_PACKAGE, Config::THREE_D_PART_ACTIVITY);
        ASSERT_NE(partScreen, nullptr);
        partScreen->MakeFullScreen();
        partScreen->SetName(Config::THREE_D_PART_ACTIVITY);
    }
    // The screens leave the root before they are disposed of, and the base goes last because it
    // destroys the stage and the Qt window. The null checks matter because TearDown also runs when
    // an assertion has stopped SetUp halfway.
    void TearDown() override {
        UIRoot::inst().RemoveChildren();
        UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
        if (panel) panel->Dispose();
        if (partScreen) partScreen->Dispose();
        PreviewWindowTest::TearDown();
    }
    // A real mouse click on the window at the middle of a control.
    void MouseClick(const UIObject* control) {
        // Goes through the Qt window at a scene position, so whatever lies on top there receives
        // the click. FireClick would reach the button even when it is covered.
        QQuickItem* item = control->impl().item;
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        Frame();
    }

    std::shared_ptr<UIComponent> panel;
    std::shared_ptr<UIComponent> partScreen;
};

TEST_F(PreviewCoverTest, TheScreenUnderThePreviewIsHiddenWhileItIsUpAndBackAsItCloses) {
    struct Case {
        const char* opener;
        bool overPartEditor;
    };
    for (const Case c : {Case{"flat editor", false}, Case{"body-part editor", true}}) {
        // Added before the preview opens, so the preview lies above it.
        if (c.overPartEditor) {
            UIRoot::inst().AddChild(partScreen);
            panel->SetVisible(false);  // as the body-part editor leaves it
        }
        OpenPreview(Skin(64, kGreen));
        Frame();
        EXPECT_FALSE(panel->visible()) << c.opener;
        // In the flat editor pass the part screen is not on the root at all, so the preview has no
        // reason to touch it and it stays visible.
        EXPECT_EQ(partScreen->visible(), !c.overPartEditor) << c.opener << ": hidden when it is under";
        EXPECT_TRUE(host->getGComponentByName(Config::SHOW_PLANE_MODULE)->visible()) << c.opener;

        Button(Config::SHOW_PLANE_MODULE, "close")->FireClick();
        // Closing restores what was there before and does not simply show everything: the panel
        // that the body-part editor had hidden must stay hidden.
        EXPECT_EQ(panel->visible(), !c.overPartEditor) << c.opener << ": back in the click itself";
        EXPECT_TRUE(partScreen->visible()) << c.opener;
        Run(0.5);
        EXPECT_EQ(TopName(), c.overPartEditor ? Config::THREE_D_PART_ACTIVITY : "") << c.opener;
        EXPECT_EQ(panel->visible(), !c.overPartEditor) << c.opener << ": as it was";
    }
}

// Nothing of the screen under the preview takes a click through the see-through middle.
TEST_F(PreviewCoverTest, AClickOnTheModelDoesNotReachTheFlatEditorsButtonsUnderIt) {
    UIButton* mosaic = panel->GetButton("btnMosaicDraw");
    ASSERT_NE(mosaic, nullptr);
    int clicks = 0;
    mosaic->onClick.Add([&clicks] { ++clicks; });
    // A control click without any cover. It proves that the position hits the button, so the
    // missing click later can only come from the preview.
    MouseClick(mosaic);
    ASSERT_EQ(clicks, 1) << "the button takes a real click while nothing covers it";

    OpenPreview(Skin(64, kGreen));
    Run(0.7);
    MouseClick(mosaic);
    EXPECT_EQ(clicks, 1) << "not while the preview is up";

    Click(Button(Config::SHOW_PLANE_MODULE, "close"));
    Run(0.5);
    // The same click at the same place counts again, so the block ended with the window.
    MouseClick(mosaic);
    EXPECT_EQ(clicks, 2) << "again once it is closed";
}

TEST_F(PreviewWindowTest, BothWindowsHaveTheirControls) {
    for (const UIContract* contract :
         {&ShowPlaneModuleLogic::Contract(), &ModulePartsPlaneLogic::Contract()}) {
        // Each entry describes one problem, so an empty list means that the window matches its
        // contract. The message reads the first entry only if there is one.
        const auto problems = CheckContract(*contract);
        EXPECT_TRUE(problems.empty())
            << contract->window << ": " << (problems.empty() ? "" : problems.front());
    }
    // A renamed control would show up here.
    UIContract renamed = ShowPlaneModuleLogic::Contract();
    // Works on a copy, so the window's own contract stays as it is. The window has no btnTop, and
    // exactly one reported problem proves that the check really notices a missing control.
    renamed.controls.push_back({"btnTop", UIKind::Button});
    EXPECT_EQ(CheckContract(renamed).size(), 1u);
}
}  // namespace
