/*
 * Reads and sets a page number kept as a property on a window's QML item. An optional second
 * property, the same name plus Pages, holds the page count.
 */
#include "platform/ui/UIController.h"

#include <QVariant>

#include "platform/ui_qt/UIObjectImpl.h"

UIController::UIController(const UIObject::Impl& window, std::string name)
    : window_(std::make_unique<UIObject::Impl>(window.item.data())), name_(std::move(name)) {}

UIController::~UIController() = default;

int UIController::selectedIndex() const {
    return window_->item ? window_->item->property(name_.c_str()).toInt() : -1;
}

void UIController::SetSelectedIndex(int index) {
    if (!window_->item || index < 0) return;
    const int pages = pageCount();
    // A count of -1 means none is given, so the upper limit is skipped. With 3 pages, index 3 is
    // refused and the page stays.
    if (pages >= 0 && index >= pages) return;
    window_->item->setProperty(name_.c_str(), index);
}

int UIController::pageCount() const {
    if (!window_->item) return -1;
    const QVariant pages = window_->item->property((name_ + "Pages").c_str());
    return pages.isValid() ? pages.toInt() : -1;
}
