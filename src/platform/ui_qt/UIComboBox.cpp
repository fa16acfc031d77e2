/*
 * Wraps a QML combo box with two parallel string lists, titles in items and codes in values, and
 * one current index into both. text() and value() look that index up, and -1 stands for no choice.
 * Lists and index are read from the item at each call. The item's activated(int) signal reaches
 * onChanged without its number, so handlers ask selectedIndex().
 */
#include "platform/ui/UIComboBox.h"

#include <QMetaObject>
#include <QStringList>
#include <QVariant>

#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui_qt/UIObjectImpl.h"

namespace {
std::vector<std::string> toStrings(const QVariant& value) {
    std::vector<std::string> out;
    for (const QString& s : value.toStringList()) out.push_back(s.toStdString());
    return out;
}

QStringList toQStrings(const std::vector<std::string>& values) {
    QStringList out;
    for (const std::string& s : values) out << QString::fromStdString(s);
    return out;
}
}  // namespace

struct UIComboBox::Relay {
    std::unique_ptr<SignalRelay> activated;
};

UIComboBox::UIComboBox(std::unique_ptr<Impl> impl)
    : UIObject(std::move(impl), UIKind::ComboBox), relay_(std::make_unique<Relay>()) {
    relay_->activated = SignalRelay::Connect(this->impl().item, "activated(int)",
                                             std::function<void()>([this] { onChanged.Call(); }));
}

UIComboBox::~UIComboBox() = default;

std::vector<std::string> UIComboBox::items() const {
    return impl().item ? toStrings(impl().item->property("items")) : std::vector<std::string>{};
}

void UIComboBox::SetItems(const std::vector<std::string>& items) {
    if (!impl().item) return;
    // Read before the new list is set, because the control may move its index then. Row 2 is kept
    // with three new entries and becomes -1 with two. The row is kept, not the title, which may
    // differ now.
    const int keep = selectedIndex();
    impl().item->setProperty("items", toQStrings(items));
    // The control picks the first entry of a new model by itself; keep "nothing chosen" instead.
    impl().item->setProperty("currentIndex", keep < static_cast<int>(items.size()) ? keep : -1);
}

std::vector<std::string> UIComboBox::values() const {
    return impl().item ? toStrings(impl().item->property("values")) : std::vector<std::string>{};
}

void UIComboBox::SetValues(const std::vector<std::string>& values) {
    if (impl().item) impl().item->setProperty("values", toQStrings(values));
}

int UIComboBox::selectedIndex() const {
    return impl().item ? impl().item->property("currentIndex").toInt() : -1;
}

void UIComboBox::SetSelectedIndex(int index) {
    if (!impl().item) return;
    const int count = static_cast<int>(items().size());
    // The index is checked against the items set so far, so fill the list first. With three items,
    // 3 clears the choice.
    impl().item->setProperty("currentIndex", index >= 0 && index < count ? index : -1);
}

std::string UIComboBox::text() const {
    const int index = selectedIndex();
    const auto titles = items();
    return index >= 0 && index < static_cast<int>(titles.size()) ? titles[index] : std::string();
}

std::string UIComboBox::value() const {
    const int index = selectedIndex();
    const auto codes = values();
    // The values list may be shorter than the items or empty; a row without a code gives its
    // title.
    if (index >= 0 && index < static_cast<int>(codes.size())) return codes[index];
    return text();
}

// Unlike SetSelectedIndex, this refuses a disabled item, and an index out of range leaves the
// choice as it is.
void UIComboBox::SelectAsUser(int index) {
    if (!impl().item || !impl().item->isEnabled()) return;
    if (index < 0 || index >= static_cast<int>(items().size())) return;
    QMetaObject::invokeMethod(impl().item, "pick", Q_ARG(QVariant, index));
}
