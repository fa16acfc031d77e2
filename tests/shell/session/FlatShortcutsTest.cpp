/*
 * Sends key events to the shortcut handler while the flat editor is on top, and checks the result
 * in the shared Config flags and the panel's state. Press reports whether the key clicked a
 * button, after running a frame long enough to keep the next click from counting as a fast one.
 */
#include "../editor/EditorSceneFixture.h"
#include "platform/input/KeyEvent.h"
#include "shell/EditorShortcuts.h"

namespace {

// Keys on the flat editor's screen reach the main panel's own buttons and so its handlers.
class FlatShortcutsTest : public EditorSceneFixture {
protected:
    bool Press(KeyCode key, bool ctrl = false) {
        KeyEvent e;
        e.key = key;
        e.ctrl = ctrl;
        const bool clicked = EditorShortcuts::HandleKey(e);
        Frame(0.35);
        return clicked;
    }
};

struct KeyCase {
    KeyCode key;
    bool* flag;
};

TEST_F(FlatShortcutsTest, ToolKeysSelectTheFlatToolsThroughTheirButtons) {
    LoadScene();
    const EditorToolBar& bar = flat()->toolBar;
    ASSERT_EQ(TopName(), "");
    const KeyCase cases[] = {{KeyCode::M, &Config::PLANE_MOSAIC_DRAW},
                             {KeyCode::E, &Config::PLANE_CLEAR_COLOR},
                             {KeyCode::B, &Config::PLANE_DRAW}};
    for (const auto& k : cases) {
        ASSERT_TRUE(Press(k.key)) << static_cast<int>(k.key);
        EXPECT_TRUE(*k.flag) << static_cast<int>(k.key);
        // Each tool has its own bit: draw 1, mosaic 2, clear 4. After E, `open` is 4, so the clear
        // panel's index must be 1 and the other two 0.
        const int open = (k.flag == &Config::PLANE_DRAW) + (k.flag == &Config::PLANE_MOSAIC_DRAW) * 2 +
                         (k.flag == &Config::PLANE_CLEAR_COLOR) * 4;
        EXPECT_EQ(bar.drawCol->selectedIndex() + bar.drawMosaicCol->selectedIndex() * 2 +
                      bar.clearCol->selectedIndex() * 4,
                  open)
            << "only that tool's size panel is open";
    }
}

TEST_F(FlatShortcutsTest, TheLayerKeySwitchesTheFlatLayer) {
    LoadScene();
    ASSERT_TRUE(Press(KeyCode::L));
    EXPECT_FALSE(Config::IS_DRAW_SKIN_PLANE);
    EXPECT_TRUE(flat()->pixelClothParent()->activeSelf());
}

}  // namespace
