/*
 * Reads and writes the item's fillColor property as a Color; once the item is gone, reading gives
 * Color::Clear() and writing does nothing.
 */
#include "platform/ui/UIGraph.h"

#include <QColor>

#include "platform/ui_qt/UIObjectImpl.h"

UIGraph::UIGraph(std::unique_ptr<Impl> impl) : UIObject(std::move(impl), UIKind::Graph) {}

Color UIGraph::color() const {
    if (!impl().item) return Color::Clear();
    const QColor c = impl().item->property("fillColor").value<QColor>();
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
            static_cast<float>(c.alphaF())};
}

void UIGraph::SetColor(const Color& color) {
    if (!impl().item) return;
    const Color32 c = color.ToColor32();
    // QColor's integer constructor takes channels from 0 to 255, hence the detour through Color32.
    impl().item->setProperty("fillColor", QColor(c.r, c.g, c.b, c.a));
}
