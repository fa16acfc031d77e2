/*
 * Tests the virtual list, which makes item objects only for the rows in view and fills them
 * through itemRenderer. The fixture installs a renderer that writes the index into the title and
 * into `data` and records it in `rendered`, so tests can tell which rows were made and whether
 * they show the right content. Further tests use the plain UiTest fixture for a horizontal tab
 * list, for name look-ups and for an item pointer kept after its row has gone. Indexes refer to
 * the whole list, not to the visible part.
 */
#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UITextField.h"

namespace {

class UiListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window_ui = Show("h_TestList");
        list = window_ui->GetList("listSkins");
        ASSERT_NE(list, nullptr);
        // Installed before any test calls SetNumItems, so the first rows already pass through it.
        list->itemRenderer = [this](int index, UIObject* item) {
            rendered.push_back(index);
            item->asCom()->GetTextField("title")->SetText("Skin " + std::to_string(index));
            item->data = index;
        };
    }

    std::string TitleOf(int index) {
        // GetItemInView gives null for a row that is not in view; the placeholder then makes the
        // comparison fail with readable text instead of crashing.
        UIObject* item = list->GetItemInView(index);
        return item ? item->asCom()->GetTextField("title")->text() : std::string("<none>");
    }

    // Press at `from`, move in steps by (0, dy) each, and optionally release.
    void Drag(QPoint from, int dy, int steps, bool release) {
        QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, from);
        QPoint at = from;
        for (int i = 0; i < steps; ++i) {
            at += QPoint(0, dy);
            QTest::mouseMove(window_.get(), at);
            // Events are handled after every step, so the list sees a gradual drag rather than one
            // jump.
            QCoreApplication::processEvents();
        }
        if (release) QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    std::shared_ptr<UIComponent> window_ui;
    UIList* list = nullptr;
    std::vector<int> rendered;
};

TEST_F(UiListTest, TenThousandItemsCreateOnlyTheVisibleOnes) {
    list->SetNumItems(10000);
    EXPECT_EQ(list->numItems(), 10000);
    // 500 design pixels of list at 100 per item.
    EXPECT_GE(list->numChildrenInView(), 5);
    EXPECT_LE(list->numChildrenInView(), 6);
    // Five fit; the view may make the one touching the bottom edge too, and nothing further.
    EXPECT_LE(rendered.size(), 6u);
    EXPECT_LE(*std::max_element(rendered.begin(), rendered.end()), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(std::find(rendered.begin(), rendered.end(), i), rendered.end()) << i;
    EXPECT_EQ(TitleOf(3), "Skin 3");
    EXPECT_EQ(list->GetFirstChildInView(), 0);
}

TEST_F(UiListTest, ScrollingRendersTheRightIndexes) {
    list->SetNumItems(10000);
    struct Case {
        int target;
    };
    // Covers a far jump, the last row, a jump back up and the first row; ScrollToView must leave
    // the target among the five full rows.
    for (const Case& c : std::vector<Case>{{7421}, {9999}, {12}, {0}}) {
        list->ScrollToView(c.target);
        EXPECT_EQ(TitleOf(c.target), "Skin " + std::to_string(c.target)) << c.target;
        EXPECT_LE(list->numChildrenInView(), 6) << c.target;
        const int first = list->GetFirstChildInView();
        EXPECT_LE(first, c.target);
        EXPECT_GT(first + 5, c.target);
        // Every item in view was rendered for its own index.
        for (int i = first; i < first + 5; ++i) {
            UIObject* item = list->GetItemInView(i);
            ASSERT_NE(item, nullptr) << i;
            // The renderer stores an int; any_cast throws if an item was never rendered, so this
            // also catches an unfilled row.
            EXPECT_EQ(std::any_cast<int>(item->data), i);
            EXPECT_EQ(list->ItemIndexOf(item), i);
        }
    }
}

TEST_F(UiListTest, ScrollingWithSetFirstMakesTheItemTheFirstInView) {
    list->SetNumItems(10000);
    struct Case {
        int target;
        int first;
    };
    // Near the end the list cannot scroll further: the last five fill the view.
    for (const Case& c : std::vector<Case>{{500, 500}, {20, 20}, {9998, 9995}, {0, 0}}) {
        list->ScrollToView(c.target, true);
        EXPECT_EQ(list->GetFirstChildInView(), c.first) << c.target;
    }
}

TEST_F(UiListTest, ItemClickReportsTheItemButItsButtonDoesNot) {
    list->SetNumItems(20);
    Settle();
    std::vector<int> clicked;
    // The index is read during the click, while the item still stands for its row.
    list->onClickItem.Add([&](UIObject* item) { clicked.push_back(list->ItemIndexOf(item)); });
    int deletes = 0;
    UIButton* remove = list->GetItemInView(2)->asCom()->GetButton("btnDelete");
    remove->onClick.Add([&] { ++deletes; });

    QQuickItem* third = list->GetItemInView(2)->impl().item;
    // Half the height of a 100-unit row and near its left side, so the click hits the row and not
    // its delete button.
    ClickAt(third->mapToScene(QPointF(100, 50)).toPoint());
    ClickAt(CentreOf(remove));

    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(deletes, 1);
}

TEST_F(UiListTest, PullDownFiresOnReleaseOnly) {
    list->SetNumItems(20);
    Settle();
    int downs = 0;
    int ups = 0;
    list->onPullDownRelease.Add([&] { ++downs; });
    list->onPullUpRelease.Add([&] { ++ups; });
    const QPoint top = list->impl().item->mapToScene(QPointF(360, 60)).toPoint();

    // 12 steps of 20 pixels; the release below uses the same end point, so letting go adds no
    // movement.
    Drag(top, 20, 12, false);  // pulled 240 window pixels down, still held
    EXPECT_EQ(downs, 0);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, top + QPoint(0, 240));
    QCoreApplication::processEvents();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);

    // A short pull is a plain scroll, not a refresh.
    Frame(1.0);
    Settle();
    // Only 4 * 4 = 16 window pixels, too short to count as a pull, so the total stays at 1.
    Drag(top, 4, 4, true);
    EXPECT_EQ(downs, 1);
}

TEST_F(UiListTest, PullUpPastTheEndFiresOnRelease) {
    list->SetNumItems(3);  // shorter than the list: any upward pull overshoots the end
    Settle();
    int downs = 0;
    int ups = 0;
    list->onPullDownRelease.Add([&] { ++downs; });
    list->onPullUpRelease.Add([&] { ++ups; });
    const QPoint bottom = list->impl().item->mapToScene(QPointF(360, 440)).toPoint();
    Drag(bottom, -20, 12, false);
    EXPECT_EQ(ups, 0);
    // Same end point as the drag, 12 steps of 20 pixels upwards.
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, bottom - QPoint(0, 240));
    QCoreApplication::processEvents();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 0);
}

TEST_F(UiListTest, NumItemsChangeRebuildsAndEmptyListHasNoFirstChild) {
    list->SetNumItems(3);
    EXPECT_EQ(list->numChildrenInView(), 3);
    list->SetNumItems(0);
    EXPECT_EQ(list->numChildrenInView(), 0);
    // -1 stands for no row at all, so callers must check it before using it as an index.
    EXPECT_EQ(list->GetFirstChildInView(), -1);
    list->ScrollToView(5);  // out of range: nothing happens
    EXPECT_EQ(list->GetFirstChildInView(), -1);
}

}  // namespace

namespace {

TEST_F(UiTest, HorizontalTabListSelectsTheClickedButtonItem) {
    auto dialog = Show("h_TestDialog");
    UIList* tabs = dialog->GetList("listTabs");
    ASSERT_NE(tabs, nullptr);
    tabs->itemRenderer = [](int index, UIObject* item) {
        item->asButton()->SetTitle("Tab " + std::to_string(index));
    };
    std::vector<int> clicked;
    tabs->onClickItem.Add([&](UIObject* item) { clicked.push_back(tabs->ItemIndexOf(item)); });
    // Selected while the list is still empty; the choice has to survive SetNumItems and show on
    // tab 0 once it is made.
    tabs->SetSelectedIndex(0);
    tabs->SetNumItems(8);
    Settle();
    // 592 design pixels at 180 a tab: tabs 0 to 3 exist, side by side.
    ASSERT_NE(tabs->GetItemInView(3), nullptr);
    // Tab 3 starts at 540 and is partly in view; tab 4 would start at 720, beyond the 592 units of
    // width.
    EXPECT_EQ(tabs->GetItemInView(4), nullptr);
    EXPECT_GT(tabs->GetItemInView(1)->rootX(), tabs->GetItemInView(0)->rootX());
    EXPECT_TRUE(tabs->GetItemInView(0)->asButton()->selected());

    ClickAt(CentreOf(tabs->GetItemInView(2)));
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(tabs->selectedIndex(), 2);
    // A click moves the selection: tab 2 gains it and tab 0 must lose it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs->GetItemInView(i)->asButton()->selected(), i == 2) << i;
    EXPECT_EQ(tabs->GetItemInView(2)->asButton()->title(), "Tab 2");
}

}  // namespace

namespace {

TEST_F(UiTest, WindowLookUpsDoNotReachIntoListItems) {
    auto window = Show("h_TestList");
    UIList* list = window->GetList("listSkins");
    list->SetNumItems(3);
    ASSERT_NE(list->GetItemInView(0), nullptr);
    // Each row has a button of this name, so a search that went into the rows would return one of
    // them.
    EXPECT_EQ(window->GetChild("btnDelete"), nullptr);
    EXPECT_NE(list->GetItemInView(0)->asCom()->GetButton("btnDelete"), nullptr);
}

}  // namespace

namespace {

TEST_F(UiTest, ItemHeldByALateCallbackIsNoLongerThatIndexOnceScrolledAway) {
    auto window = Show("h_TestList");
    UIList* list = window->GetList("listSkins");
    list->SetNumItems(1000);
    UIObject* held = list->GetItemInView(0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(list->ItemIndexOf(held), 0);
    list->ScrollToView(900);
    Settle();
    // Objects given to deleteLater are not reliably removed by plain event processing outside an
    // event loop, so their deletion is forced here, before the old pointer is used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list->ItemIndexOf(held), -1);
    EXPECT_EQ(list->GetItemInView(0), nullptr);
    // Rebuilt and back at the top: a new item 0, and the held wrapper is still safe to call.
    list->SetNumItems(5);
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(list->GetItemInView(0), nullptr);
    // The new row gets its own wrapper; the old one is not reused, so a late callback cannot
    // mistake it for the new item 0.
    EXPECT_NE(list->GetItemInView(0), held);
    EXPECT_EQ(list->ItemIndexOf(held), -1);
    // Calls on the old wrapper must still be harmless after its row has gone; the test passes by
    // not crashing.
    held->SetVisible(true);
    (void)held->name();
}

}  // namespace
