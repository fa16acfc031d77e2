/*
 * Drives a colour picker in a shown window through a palette click, typed hex, a slider drag and
 * plain SetColor calls. The fixture shows the window, looks up the picker and counts its change
 * events in `changes`, which starts at zero for each test. The tests compare the colour as bytes
 * together with that count, so they also pin which routes count as a user change.
 */
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UITextInput.h"

namespace {

class UiColorPickerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window = Show("h_TestColor");
        picker = window->GetColorPicker("colorPicker");
        ASSERT_NE(picker, nullptr);
        picker->onChanged.Add([this] { ++changes; });
    }
    std::shared_ptr<UIComponent> window;
    UIColorPicker* picker = nullptr;
    int changes = 0;
};

Color32 bytes(const Color& c) {
    return c.ToColor32();
}

TEST_F(UiColorPickerTest, ColourSetFromCodeReadsBackClampedAndFiresNothing) {
    struct Case {
        Color set;
        Color32 expected;
    };
    // Components are clamped to 0..1 and rounded to bytes: 0.5 * 255 = 127.5 reads back as 128,
    // while 2 becomes 255 and -1 becomes 0.
    for (const Case& c : std::vector<Case>{{{1, 0.3764706f, 0, 1}, {255, 96, 0, 255}},
                                           {{0.2f, 0.4f, 0.6f, 0.5f}, {51, 102, 153, 128}},
                                           {{2, -1, 0.5f, 3}, {255, 0, 128, 255}}}) {
        picker->SetColor(c.set);
        EXPECT_EQ(bytes(picker->color()), c.expected);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(UiColorPickerTest, PaletteClickAndHexEntryChangeTheColour) {
    ClickAt(CentreOf(window->GetChild("palette13")));  // blue
    EXPECT_EQ(bytes(picker->color()), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(changes, 1);

    UITextInput* hex = window->GetTextInput("inputHex");
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->text(), "0000FF");
    struct Case {
        const char* typed;
        Color32 expected;
        // Running total, not per entry: the palette click already made it 1, and the malformed
        // entry adds nothing.
        int changes;
    };
    // A malformed entry leaves the colour and shows it again.
    for (const Case& c : std::vector<Case>{{"00ff0080", {0, 255, 0, 128}, 2},
                                           {"zz12", {0, 255, 0, 128}, 2},
                                           {"#FFB020", {255, 176, 32, 255}, 3}}) {
        ClickAt(CentreOf(hex));
        // Cleared so that the typed keys form the whole entry; the expected counts show that this
        // adds no change.
        hex->SetText("");
        for (char ch : std::string(c.typed)) QTest::keyClick(window_.get(), ch);
        QTest::keyClick(window_.get(), Qt::Key_Return);
        EXPECT_EQ(bytes(picker->color()), c.expected) << c.typed;
        EXPECT_EQ(changes, c.changes) << c.typed;
    }
    EXPECT_EQ(hex->text(), "FFB020");
}

TEST_F(UiColorPickerTest, DraggingTheRedSliderToTheLeftEndClearsRed) {
    picker->SetColor({1, 1, 1, 1});
    Settle();
    UIObject* red = window->GetChild("sliderR");
    ASSERT_NE(red, nullptr);
    QQuickItem* item = red->impl().item;
    const QPoint right = item->mapToScene(QPointF(item->width() - 20, item->height() / 2)).toPoint();
    const QPoint left = item->mapToScene(QPointF(0, item->height() / 2)).toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, right);
    // Ten equal steps; the last one, i = 10, lands exactly on `left`.
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(window_.get(), right + (left - right) * i / 10);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, left);
    EXPECT_EQ(bytes(picker->color()), (Color32{0, 255, 255, 255}));
    EXPECT_GT(changes, 0);
}

}  // namespace
