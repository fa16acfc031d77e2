#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "../editor/EditorSceneFixture.h"
#include "platform/ui/UIPackage.h"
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

// A button that shows only an icon says what it does in its tooltip, in every window and panel of
// the package: the editor's windows and the menu's, the library's and the market's.
TEST_F(ButtonTipsTest, EveryIconOnlyButtonOfEveryWindowHasATooltip) {
    // The scene loads the package.
    ASSERT_NE(Open(kScreens[0]), nullptr);
    const QDir package(QString(QUILLMAR_SOURCE_DIR) + "/assets/FGUI/" + Config::UI_PACKAGE);
    const QStringList files = package.entryList({"h_*.qml"}, QDir::Files);
    ASSERT_GT(files.size(), 30);
    int iconButtons = 0;
    for (const QString& file : files) {
        const std::string name = file.chopped(4).toStdString();
        SCOPED_TRACE(name);
        auto window = UIPackage::CreateObject(Config::UI_PACKAGE, name);
        ASSERT_NE(window, nullptr);
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            const bool iconOnly = item->property("uiKind").toString() == QStringLiteral("button") &&
                                  !item->property("iconName").toString().isEmpty() &&
                                  item->property("title").toString().isEmpty();
            if (iconOnly) {
                ++iconButtons;
                EXPECT_FALSE(item->property("tip").toString().isEmpty())
                    << item->objectName().toStdString() << " ("
                    << item->property("iconName").toString().toStdString() << ") has no tooltip";
            }
            for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(window->impl().item);
        window->Dispose();
    }
    EXPECT_GT(iconButtons, 30);
}

// A window over the flat editor takes the hover from the buttons under it: none of them lights up
// or shows its tooltip through the window (the tutorial of a first start, a dialog, a window of the
// menu); with no window over it, the button under the pointer does.
TEST_F(ButtonTipsTest, AWindowOverTheEditorTakesTheHoverFromTheButtonsUnderIt) {
    dismissTutorial = false;
    ASSERT_NE(LoadScene(), nullptr);
    UIButton* picker = PanelButton("btnGetColor");
    ASSERT_NE(picker, nullptr);
    const float scale = UIRoot::inst().scale();
    const QPoint over(static_cast<int>((picker->rootX() + picker->width() / 2) * scale),
                      static_cast<int>((picker->rootY() + picker->height() / 2) * scale));
    const auto hoveredAfterAMove = [&] {
        QTest::mouseMove(window.get(), QPoint(2, 2));
        QTest::mouseMove(window.get(), over);
        Settle();
        return picker->impl().item->property("hovered").toBool();
    };
    ASSERT_EQ(TopName(), Config::GUIDE_SHOW) << "a first start shows the tutorial";
    EXPECT_FALSE(hoveredAfterAMove()) << "under the tutorial";
    UIRoot::inst().RemoveChildren();
    Frame();
    for (const char* name : {Config::SETTING, Config::MENU, Config::MY_SKINS, Config::USER_MANUAL,
                             Config::CHANGE_SIZE, Config::GUIDE_PAGE}) {
        SCOPED_TRACE(name);
        ASSERT_NE(control()->openWindowByName(name), nullptr);
        Frame(0.35);
        EXPECT_FALSE(hoveredAfterAMove());
        UIRoot::inst().RemoveChildren();
        Frame();
    }
    EXPECT_TRUE(hoveredAfterAMove()) << "with no window over the editor";
}

}  // namespace
