/*
 * Exercises the single controls of the test window, from text input, combo box, slider, graph and
 * loader to the swipe gesture, with real mouse, key and touch events sent to the Qt window. A
 * recurring rule is that values set from code are applied without firing onChanged, while user
 * input fires it. Pointer tests map a point of an item to the scene before sending events, and
 * call Settle where the interface has to catch up before it is looked at. The texture tests share
 * cornerTexture, whose four coloured corners reveal any flip or mirroring.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui_qt/TextureView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITextInput.h"

namespace {

TEST_F(UiTest, TextInputReportsUserEditsAndEnterButNotCodeChanges) {
    auto window = Show("h_TestPanel");
    UITextInput* input = window->GetTextInput("inputName");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->promptText(), "Name");
    int changes = 0;
    int submits = 0;
    input->onChanged.Add([&] { ++changes; });
    input->onSubmit.Add([&] { ++submits; });

    input->SetText("from code");
    EXPECT_EQ(changes, 0);

    // Empties the field so the keys alone make up the text; the count is still 0 afterwards, so
    // the five letters of "Steve" give exactly five changes.
    input->SetText("");
    ClickAt(CentreOf(input));
    for (char c : std::string("Steve")) QTest::keyClick(window_.get(), c);
    EXPECT_EQ(input->text(), "Steve");
    EXPECT_EQ(changes, 5);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    EXPECT_EQ(submits, 1);

    input->SetPromptText("Skin name");
    EXPECT_EQ(input->promptText(), "Skin name");
}

TEST_F(UiTest, ComboBoxStartsWithNothingChosenAndReportsUserPicks) {
    auto window = Show("h_TestPanel");
    UIComboBox* box = window->GetComboBox("boxSize");
    ASSERT_NE(box, nullptr);
    int changes = 0;
    box->onChanged.Add([&] { ++changes; });

    box->SetItems({"64*64", "128*128"});
    // Values run parallel to the items: index 1 shows "128*128" but its value is "128".
    box->SetValues({"64", "128"});
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_EQ(box->value(), "");

    struct Case {
        int set;
        int expected;
        const char* value;
    };
    // An index outside the list clears the selection instead of being clamped: with two items,
    // both 5 and -3 give -1 and an empty value.
    for (const Case& c : std::vector<Case>{{1, 1, "128"}, {0, 0, "64"}, {5, -1, ""}, {-3, -1, ""}}) {
        box->SetSelectedIndex(c.set);
        EXPECT_EQ(box->selectedIndex(), c.expected) << c.set;
        EXPECT_EQ(box->value(), c.value) << c.set;
    }
    EXPECT_EQ(changes, 0) << "code does not count as a user change";

    // Takes the route of a user's pick, so unlike SetSelectedIndex it fires onChanged.
    box->SelectAsUser(1);
    EXPECT_EQ(box->selectedIndex(), 1);
    EXPECT_EQ(box->text(), "128*128");
    EXPECT_EQ(changes, 1);

    // Disabled: the user cannot pick, and new items keep a selection that still fits.
    box->SetEnabled(false);
    box->SelectAsUser(0);
    EXPECT_EQ(box->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    // The selection is kept by position, not by text: index 1 was "128*128" and now stands for
    // "64*64".
    box->SetItems({"All", "64*64", "128*128"});
    EXPECT_EQ(box->selectedIndex(), 1);
    // With one item left, index 1 no longer fits, so the selection is dropped.
    box->SetItems({"All"});
    EXPECT_EQ(box->selectedIndex(), -1);
}

TEST_F(UiTest, SliderReportsUserMovesAndClampsCodeValues) {
    auto window = Show("h_TestPanel");
    UISlider* slider = window->GetSlider("sliderRed");
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    int changes = 0;
    slider->onChanged.Add([&] { ++changes; });
    struct Case {
        double set, expected;
    };
    // The range is 0 to 1. The last case leaves the slider at 0, which puts the handle at the left
    // end for the drag below.
    for (const Case& c : std::vector<Case>{{0.25, 0.25}, {1.5, 1.0}, {-2.0, 0.0}}) {
        slider->SetValue(c.set);
        EXPECT_DOUBLE_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(stage_->IsInteractiveAt(QPointF(CentreOf(slider))));

    // Dragging the handle from the left end to the right end.
    QQuickItem* item = slider->impl().item;
    // The press has to land on the handle, which is why it starts a little inside the left edge.
    const QPoint left = item->mapToScene(QPointF(24, item->height() / 2)).toPoint();
    const QPoint right = item->mapToScene(QPointF(item->width() - 4, item->height() / 2)).toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, left);
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(window_.get(), left + (right - left) * i / 10);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, right);
    // The drag stops 4 units short of the right edge, so the test asks for nearly full rather than
    // exactly 1.
    EXPECT_GT(slider->value(), 0.95);
    EXPECT_GT(changes, 0);
}

TEST_F(UiTest, OpenDropDownClaimsPressesOverWhatLiesBelow) {
    auto window = Show("h_TestPanel");
    UIComboBox* box = window->GetComboBox("boxSize");
    box->SetItems({"All", "64*64", "128*128"});
    // Under the combo box lies the swatch row, not interactive itself.
    QQuickItem* item = box->impl().item;
    // A point 140 units under the box: outside any control while the list is closed, and on the
    // second entry, index 1, once it is open.
    const QPointF below = item->mapToScene(QPointF(item->width() / 2, item->height() + 140));
    EXPECT_FALSE(stage_->IsInteractiveAt(below));
    ClickAt(CentreOf(box));
    Settle();
    EXPECT_TRUE(stage_->IsInteractiveAt(below));
    // Picking an entry closes it and reports the pick.
    int changes = 0;
    // Added only after the list was opened, so the count covers the pick alone.
    box->onChanged.Add([&] { ++changes; });
    ClickAt(below.toPoint());
    Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->selectedIndex(), 1);
    EXPECT_FALSE(stage_->IsInteractiveAt(below));
}

TEST_F(UiTest, GraphFillColourRoundTripsThroughBytes) {
    auto window = Show("h_TestPanel");
    for (const char* name : {"QuickColor1", "ShowColor"}) {
        UIGraph* graph = window->GetGraph(name);
        ASSERT_NE(graph, nullptr) << name;
        for (const Color& c : {Color{1, 0, 0, 1}, Color{0.2f, 0.4f, 0.6f, 0.5f}, Color::Clear()}) {
            graph->SetColor(c);
            // Compared as bytes because a fill colour need not keep the exact floats: 0.2, 0.4,
            // 0.6 and 0.5 must come back as 51, 102, 153 and 128.
            EXPECT_EQ(graph->color().ToColor32(), c.ToColor32()) << name;
        }
    }
}

// A 4 x 4 texture: bottom-left red, bottom-right green, top-left blue, top-right white; the
// rest transparent black.
std::shared_ptr<Texture2D> cornerTexture() {
    auto texture = std::make_shared<Texture2D>(4, 4);
    // Row 0 is the bottom row of a texture, so y = 3 is the top one here.
    texture->SetPixel32(0, 0, {255, 0, 0, 255});
    texture->SetPixel32(3, 0, {0, 255, 0, 255});
    texture->SetPixel32(0, 3, {0, 0, 255, 255});
    texture->SetPixel32(3, 3, {255, 255, 255, 255});
    // Pixel edits reach the drawn image only through Apply, so a texture handed to a loader needs
    // this call first.
    texture->Apply();
    return texture;
}

TEST_F(UiTest, LoaderDrawsTextureTexelsCrispWithTheOriginAtTheBottomLeft) {
    auto window = Show("h_TestPanel");
    UILoader* loader = window->GetLoader("IvLoader");
    ASSERT_NE(loader, nullptr);
    auto texture = cornerTexture();
    loader->SetTexture(texture);
    EXPECT_EQ(loader->texture(), texture);
    Settle();

    const QImage frame = window_->grabWindow();
    QQuickItem* item = loader->impl().item;
    // 160 design pixels = 100 window pixels; one texel = 25 window pixels. Sample texel centres
    // and a point 2 pixels inside a texel edge (smoothing would blend there).
    auto at = [&](double texelX, double texelYFromTop) {
        // The loader is 160 units wide for 4 texels, so one texel is 40 units. Item y grows
        // downwards: texel 0.5, 3.5 is the point 20, 140 and shows the bottom-left corner.
        const QPointF p = item->mapToScene(QPointF(texelX * 40.0, texelYFromTop * 40.0));
        return frame.pixelColor(p.toPoint());
    };
    struct Case {
        double x, y;
        QColor expected;
    };
    // The last two cases sit just inside a texel edge: 0.95 * 40 = 38 with the edge at 40, and
    // 3.05 * 40 = 122 with the edge at 120.
    for (const Case& c : std::vector<Case>{{0.5, 3.5, QColor(255, 0, 0)},
                                           {3.5, 3.5, QColor(0, 255, 0)},
                                           {0.5, 0.5, QColor(0, 0, 255)},
                                           {3.5, 0.5, QColor(255, 255, 255)},
                                           {0.95, 3.5, QColor(255, 0, 0)},
                                           {3.05, 0.5, QColor(255, 255, 255)}}) {
        EXPECT_EQ(at(c.x, c.y).rgb(), c.expected.rgb()) << c.x << "," << c.y;
    }

    // A pixel edit shows once the texture is applied and the UI steps a frame.
    texture->SetPixel32(0, 0, {255, 176, 32, 255});
    Frame(0.016);
    Settle();
    EXPECT_EQ(at(0.5, 3.5).rgb(), QColor(255, 0, 0).rgb()) << "not applied yet";
    texture->Apply();
    Frame(0.016);
    Settle();
    // The point 20, 140 is again the centre of texel 0, 0, the one that was edited.
    EXPECT_EQ(window_->grabWindow().pixelColor(item->mapToScene(QPointF(20, 140)).toPoint()).rgb(),
              QColor(255, 176, 32).rgb());
}

TEST_F(UiTest, TextureImageHasTheTopRowFirst) {
    auto texture = cornerTexture();
    const QImage image = TextureView::ToImage(*texture);
    ASSERT_EQ(image.size(), QSize(4, 4));
    // Rows are flipped on the way to the image: texture row y becomes image row height - 1 - y, so
    // the red texel at 0, 0 lands at 0, 3.
    EXPECT_EQ(image.pixelColor(0, 3), QColor(255, 0, 0, 255));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 255, 0, 255));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255, 255));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);

    // A 3-byte texture (odd width, so rows are not 4-byte multiples) reads opaque.
    Texture2D rgb(3, 2, TextureFormat::RGB24);
    rgb.SetPixel32(2, 0, {10, 20, 30, 255});
    rgb.SetPixel32(0, 1, {200, 100, 50, 255});
    const QImage rgbImage = TextureView::ToImage(rgb);
    // With a height of 2, texture row 0 is image row 1 and texture row 1 is image row 0.
    EXPECT_EQ(rgbImage.pixelColor(2, 1), QColor(10, 20, 30, 255));
    EXPECT_EQ(rgbImage.pixelColor(0, 0), QColor(200, 100, 50, 255));
}

TEST_F(UiTest, SwipeReportsMovementSinceThePreviousReport) {
    auto window = Show("h_TestPanel");
    UIObject* area = window->GetChild("swipeArea");
    SwipeGesture swipe(area);
    int begins = 0;
    int ends = 0;
    std::vector<std::pair<float, float>> moves;
    swipe.onBegin.Add([&] { ++begins; });
    swipe.onMove.Add([&](float dx, float dy) { moves.emplace_back(dx, dy); });
    swipe.onEnd.Add([&] { ++ends; });

    // Window pixels at 0.625: 10 pixels = 16 design pixels.
    const QPoint start = CentreOf(area);
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window_.get(), start + QPoint(-10, 0));
    QTest::mouseMove(window_.get(), start + QPoint(-30, 5));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(-30, 5));

    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(moves.size(), 2u);
    // Each report is the step since the last one, in design pixels: -10 / 0.625 = -16, then (-30 +
    // 10) / 0.625 = -32, and 5 / 0.625 = 8 down.
    EXPECT_NEAR(moves[0].first, -16.0f, 0.01f);
    EXPECT_NEAR(moves[0].second, 0.0f, 0.01f);
    EXPECT_NEAR(moves[1].first, -32.0f, 0.01f);
    EXPECT_NEAR(moves[1].second, 8.0f, 0.01f);

    // A press elsewhere is not a swipe of this host; after Dispose nothing is reported.
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, CentreOf(window->GetChild("emptyArea")));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier,
                        CentreOf(window->GetChild("emptyArea")));
    // The next press is at the spot that started a swipe before, so the unchanged counts can only
    // come from the disposal.
    swipe.Dispose();
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiTest, SwipeFollowsTheFirstFingerOfATouchScreen) {
    auto window = Show("h_TestPanel");
    UIObject* area = window->GetChild("swipeArea");
    SwipeGesture swipe(area);
    int begins = 0;
    int ends = 0;
    float totalX = 0;
    float totalY = 0;
    swipe.onBegin.Add([&] { ++begins; });
    swipe.onMove.Add([&](float dx, float dy) {
        totalX += dx;
        totalY += dy;
    });
    swipe.onEnd.Add([&] { ++ends; });
    // Static, so the touch device is created once per process even if the test is repeated.
    static QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint start = CentreOf(area);
    // The temporary event sequence is sent when it is destroyed at the end of the statement, so
    // each line delivers one touch event.
    QTest::touchEvent(window_.get(), screen).press(0, start);
    QTest::touchEvent(window_.get(), screen).move(0, start + QPoint(20, -10));
    QTest::touchEvent(window_.get(), screen).move(0, start + QPoint(40, -10));
    QTest::touchEvent(window_.get(), screen).release(0, start + QPoint(40, -10));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // Sums are checked, not single reports: 40 / 0.625 = 64 and -10 / 0.625 = -16, however the
    // moves were split up.
    EXPECT_NEAR(totalX, 64.0f, 0.01f);
    EXPECT_NEAR(totalY, -16.0f, 0.01f);
}

TEST_F(UiTest, SwipeOverAButtonLeavesTheClickToTheButton) {
    auto window = Show("h_TestPanel");
    // The gesture listens on the whole window, which contains the button, so one press has to
    // reach both.
    SwipeGesture swipe(window.get());
    int begins = 0;
    int clicks = 0;
    swipe.onBegin.Add([&] { ++begins; });
    window->GetButton("btnOuter")->onClick.Add([&] { ++clicks; });
    ClickAt(window->GetButton("btnOuter")->impl().item->mapToScene(QPointF(60, 80)).toPoint());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
