#include <QQuickItem>
#include <functional>
#include <string>
#include <vector>

#include "../editor/EditorSceneFixture.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/EditorShortcuts.h"

// Every button of the editor screens explains itself: a tooltip with its name, and for the
// buttons a key clicks, that key; and each is a touch target of at least 88 design pixels.
namespace {

using Command = EditorShortcuts::Command;

class ButtonTipsTest : public EditorSceneFixture {
protected:
    // The three editor screens: the flat editor's panel and the two 3D windows, each as the scene
    // opens it, with the name the shortcuts know it by.
    struct Screen {
        const char* label;
        int mark;
        const char* name;
    };
    static constexpr Screen kScreens[] = {
        {"flat", Config::OPEN_SPLASH, EditorShortcuts::kFlatScreen},
        {"3D", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
        {"body part", Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY},
    };

    UIComponent* Open(const Screen& s) {
        Config::SCENES_SWITCH_MARK = s.mark;
        LoadScene();
        return s.mark == Config::OPEN_SPLASH ? UIRoot::inst().layerContent(UILayer::MainPanel)
                                             : UIRoot::inst().topWindow();
    }

    static std::string Tip(UIObject* control) {
        return control ? control->impl().item->property("tip").toString().toStdString() : std::string();
    }

    // Every shown button below `item`.
    static void ForEachButton(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
        if (!item->isVisible()) return;
        if (item->property("uiKind").toString() == QStringLiteral("button")) visit(item);
        for (QQuickItem* child : item->childItems()) ForEachButton(child, visit);
    }
};

// The key of every shortcut as its tooltip writes it, and the tool whose size bar a size key needs.
struct KeyRow {
    Command command;
    const char* key;
    const char* tool;
};
constexpr KeyRow kKeys[] = {
    {Command::Undo, "Ctrl+Z", "btnDraw"},     {Command::Redo, "Ctrl+Y", "btnDraw"},
    {Command::Brush, "(B)", "btnDraw"},       {Command::Mosaic, "(M)", "btnDraw"},
    {Command::Eraser, "(E)", "btnDraw"},      {Command::Fill, "(F)", "btnDraw"},
    {Command::Picker, "(I)", "btnDraw"},      {Command::LayerSwitch, "(L)", "btnDraw"},
    {Command::Save, "Ctrl+S", "btnDraw"},     {Command::Size1, "(1)", "btnDraw"},
    {Command::Size2, "(2)", "btnMosaicDraw"}, {Command::Size3, "(3)", "btnClearColor"},
};

TEST_F(ButtonTipsTest, TheButtonAKeyClicksNamesTheKeyInItsTooltip) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.label);
        UIComponent* screen = Open(s);
        ASSERT_NE(screen, nullptr);
        for (const KeyRow& row : kKeys) {
            const std::string control = EditorShortcuts::ControlFor(s.name, row.command, row.tool);
            ASSERT_FALSE(control.empty()) << row.key;
            const std::string tip = Tip(screen->GetButton(control));
            EXPECT_NE(tip.find(row.key), std::string::npos) << control << ": \"" << tip << "\"";
        }
    }
}

TEST_F(ButtonTipsTest, EveryShownButtonHasATooltipAndATouchTargetsSize) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.label);
        UIComponent* screen = Open(s);
        ASSERT_NE(screen, nullptr);
        int buttons = 0;
        ForEachButton(screen->impl().item, [&](QQuickItem* button) {
            ++buttons;
            const std::string name = button->objectName().toStdString();
            EXPECT_FALSE(button->property("tip").toString().isEmpty()) << name << " has no tooltip";
            EXPECT_GE(button->width(), 88.0) << name;
            EXPECT_GE(button->height(), 88.0) << name;
        });
        EXPECT_GT(buttons, 20);
    }
}

}  // namespace
