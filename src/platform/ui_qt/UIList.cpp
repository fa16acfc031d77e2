/*
 * Drives a QML list view from C++ and keeps a wrapper for the items the view reports. A refresh
 * retires the old wrappers and asks the view to rebuild; when the view reports an item,
 * OnItemCreated wraps it, sets its selected state and runs itemRenderer. The relay's entries are
 * the shared state: clicks, selection and the in-view queries look items up there, and the queries
 * also filter by what is visible at that moment. SetDefaultItem resolves an item name to a QML URL
 * through UIPackage, so the package must be registered first.
 */
#include "platform/ui/UIList.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <unordered_map>
#include <vector>

#include "platform/runtime/SafeCall.h"
#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui/UIButton.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui_qt/UiQml.h"

namespace {
// QQuickItemView::PositionMode: Beginning and Contain.
constexpr int kPositionBeginning = 0;
constexpr int kPositionContain = 4;

// Gives null when the variant holds no object, or one that is not an item; both signal handlers
// cope with null.
QQuickItem* itemOf(const QVariant& v) {
    return qobject_cast<QQuickItem*>(v.value<QObject*>());
}

// The view deletes items it lets go of only later (deleteLater) and takes them off its content
// at once, so an item counts as being in view when it is still in the view, shown, and any part
// of it lies inside the list's visible area.
bool inView(QQuickItem* view, QQuickItem* item) {
    if (!item || !view || !view->isAncestorOf(item) || !item->isVisible()) return false;
    const QRectF inList = item->mapRectToItem(view, item->boundingRect());
    // The half-pixel margin keeps rounding at the edges from counting as visible. A row 30 high at
    // y = -29.7 has its bottom at 0.3 and is out of view; at y = -29 its bottom is at 1 and it is
    // in view.
    return inList.bottom() > 0.5 && inList.top() < view->height() - 0.5 && inList.right() > 0.5 &&
           inList.left() < view->width() - 0.5;
}
}  // namespace

struct UIList::Relay {
    std::unique_ptr<SignalRelay> created;
    std::unique_ptr<SignalRelay> clicked;
    std::unique_ptr<SignalRelay> pullDown;
    std::unique_ptr<SignalRelay> pullUp;
    struct Entry {
        QPointer<QQuickItem> item;
        int index;
        std::unique_ptr<UIObject> wrapper;
    };
    std::unordered_map<QQuickItem*, Entry> items;
    // Wrappers of items that are gone: kept (invalid, harmless to call) while the list lives,
    // because a late callback, such as a picture that finished loading, may still hold one.
    std::vector<std::unique_ptr<UIObject>> gone;

    // Moves the wrapper out instead of destroying it, so the entry is left with a null wrapper.
    // Callers must erase or clear the entry right after, since other code uses the wrapper
    // unchecked.
    void retire(Entry& entry) {
        if (entry.wrapper) gone.push_back(std::move(entry.wrapper));
    }
    // Drops entries whose item has been deleted. The map key is a bare address that a new item may
    // be given again, so the QPointer, not the key, tells whether an entry is still good.
    void purge() {
        for (auto it = items.begin(); it != items.end();) {
            if (!it->second.item.isNull()) {
                ++it;
                continue;
            }
            retire(it->second);
            it = items.erase(it);
        }
    }
    void retireAll() {
        for (auto& [key, entry] : items) retire(entry);
        items.clear();
    }
};

UIList::UIList(std::unique_ptr<Impl> impl)
    : UIComponent(std::move(impl), UIKind::List, false), relay_(std::make_unique<Relay>()) {
    // The constructor's parameter has the same name as the accessor and has already been moved
    // from, so this-> is needed to reach the stored one.
    QQuickItem* view = this->impl().item;
    relay_->created = SignalRelay::Connect(
        view, "itemCreated(QVariant,QVariant)",
        [this](const QVariant& index, const QVariant& item) { OnItemCreated(itemOf(item), index.toInt()); });
    relay_->clicked =
        SignalRelay::Connect(view, "itemClicked(QVariant)",
                             [this](const QVariant& item, const QVariant&) { OnItemClicked(itemOf(item)); });
    relay_->pullDown = SignalRelay::Connect(view, "pullDownRelease()",
                                            std::function<void()>([this] { onPullDownRelease.Call(); }));
    relay_->pullUp = SignalRelay::Connect(view, "pullUpRelease()",
                                          std::function<void()>([this] { onPullUpRelease.Call(); }));
    // An item component named in the QML gets resolved like one set from code.
    if (const std::string declared = defaultItem(); !declared.empty()) SetDefaultItem(declared);
}

UIList::~UIList() = default;

std::string UIList::defaultItem() const {
    return impl().item ? impl().item->property("defaultItem").toString().toStdString() : std::string();
}

void UIList::SetDefaultItem(const std::string& url) {
    if (!impl().item) return;
    std::string package = "Quillmar";
    std::string name = url;
    if (url.rfind("ui://", 0) == 0) {
        const std::string rest = url.substr(5);
        const auto slash = rest.find('/');
        package = slash == std::string::npos ? std::string() : rest.substr(0, slash);
        name = slash == std::string::npos ? rest : rest.substr(slash + 1);
    }
    impl().item->setProperty("defaultItem", QString::fromStdString(url));
    // QmlUrl returns an empty string for an unknown package or a missing file, and that empty URL
    // is what the view then gets.
    impl().item->setProperty("itemUrl", QString::fromStdString(UIPackage::QmlUrl(package, name)));
}

int UIList::numItems() const {
    return impl().item ? impl().item->property("numItems").toInt() : 0;
}

void UIList::SetNumItems(int count) {
    if (!impl().item) return;
    // The count must be in place before the rebuild that follows; negative counts become 0.
    impl().item->setProperty("numItems", std::max(0, count));
    RefreshVirtualList();
}

void UIList::RefreshVirtualList() {
    if (!impl().item) return;
    // Every item goes with the rebuild, even those the view deletes only later.
    relay_->retireAll();
    // Runs after the old entries are retired: retiring later would also drop items reported during
    // this call.
    QMetaObject::invokeMethod(impl().item, "rebuild");
}

void UIList::ScrollToView(int index, bool setFirst) {
    if (!impl().item || index < 0 || index >= numItems()) return;
    QMetaObject::invokeMethod(impl().item, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, setFirst ? kPositionBeginning : kPositionContain));
    // Lays the view out now rather than at the next frame, so in-view queries made straight after
    // the scroll see the new position.
    QMetaObject::invokeMethod(impl().item, "forceLayout");
}

int UIList::GetFirstChildInView() const {
    if (!impl().item || numItems() == 0) return -1;
    // The map has no order, so the whole of it is searched for the lowest index in view; -1 stands
    // for none found yet.
    int first = -1;
    for (const auto& [key, entry] : relay_->items)
        if (inView(impl().item, entry.item) && (first < 0 || entry.index < first)) first = entry.index;
    return first;
}

int UIList::numChildrenInView() const {
    int count = 0;
    for (const auto& [key, entry] : relay_->items)
        if (inView(impl().item, entry.item)) ++count;
    return count;
}

UIObject* UIList::GetItemInView(int index) {
    for (auto& [key, entry] : relay_->items)
        if (inView(impl().item, entry.item) && entry.index == index) return entry.wrapper.get();
    return nullptr;
}

// Finds an index only for a wrapper whose item is in view now; a retired wrapper, or one scrolled
// out of sight, gives -1.
int UIList::ItemIndexOf(const UIObject* item) const {
    for (const auto& [key, entry] : relay_->items)
        if (inView(impl().item, entry.item) && entry.wrapper.get() == item) return entry.index;
    return -1;
}

// The key must be the exact QQuickItem pointer converted to void*, because it is cast straight
// back.
void UIList::OnItemCreated(void* key, int index) {
    auto* item = static_cast<QQuickItem*>(key);
    if (!item) return;
    relay_->purge();
    // A live item may be reported again, perhaps with a new index. Its earlier wrapper is retired
    // because a caller may still hold it.
    if (auto old = relay_->items.find(item); old != relay_->items.end()) {
        relay_->retire(old->second);
        relay_->items.erase(old);
    }
    auto& entry = relay_->items[item];
    entry.item = item;
    entry.index = index;
    entry.wrapper = UiQml::Wrap(item);
    // Selection is applied before the renderer runs, so the renderer sees the button's final state
    // and may override it.
    if (UIButton* button = entry.wrapper->asButton(); button && singleSelection())
        button->SetSelected(index == selectedIndex_);
    if (itemRenderer) SafeCall("UI list item renderer", [&] { itemRenderer(index, entry.wrapper.get()); });
}

void UIList::OnItemClicked(void* key) {
    auto found = relay_->items.find(static_cast<QQuickItem*>(key));
    if (found == relay_->items.end() || found->second.item.isNull()) return;
    // The selection changes first, so click handlers already see the new index.
    if (singleSelection()) SetSelectedIndex(found->second.index);
    onClickItem.Call(found->second.wrapper.get());
}

bool UIList::singleSelection() const {
    return impl().item && impl().item->property("selectionMode").toString() == QStringLiteral("single");
}

void UIList::SetSelectedIndex(int index) {
    // Any negative index is stored as -1, meaning no selection. The value is kept even when the
    // list is not in single mode, though ShowSelection then changes no button.
    selectedIndex_ = index >= 0 ? index : -1;
    ShowSelection();
}

void UIList::ShowSelection() {
    if (!singleSelection()) return;
    for (auto& [key, entry] : relay_->items) {
        if (entry.item.isNull()) continue;
        if (UIButton* button = entry.wrapper->asButton()) button->SetSelected(entry.index == selectedIndex_);
    }
}
