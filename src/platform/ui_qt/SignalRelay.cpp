/*
 * Binds a signal known only by its text signature to a C++ function at run time. The signal's
 * parameters decide which of three relay slots receives it. The returned object is the receiving
 * end of the connection, so the caller must keep it for as long as it wants the calls.
 */
#include "platform/ui_qt/SignalRelay.h"

#include <QMetaMethod>

std::unique_ptr<SignalRelay> SignalRelay::Connect(QObject* sender, const char* signature, Fn fn) {
    if (!sender) return nullptr;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int signalIndex = sender->metaObject()->indexOfSignal(normalized.constData());
    if (signalIndex < 0) return nullptr;
    const QMetaMethod signal = sender->metaObject()->method(signalIndex);
    std::unique_ptr<SignalRelay> relay(new SignalRelay(std::move(fn)));
    static const char* const slotNames[] = {"relay0()", "relay1(QVariant)", "relay2(QVariant,QVariant)"};
    // Arguments pass through only as QVariants (QML `var`); other signals drop theirs.
    int arity = std::min(signal.parameterCount(), 2);
    // Setting arity to 0 also ends the loop. For activated(int) the count is 1, the type test
    // fails, and relay0 calls the function with two invalid QVariants.
    for (int i = 0; i < arity; ++i)
        if (signal.parameterMetaType(i) != QMetaType::fromType<QVariant>()) arity = 0;
    const int slotIndex = relay->metaObject()->indexOfSlot(slotNames[arity]);
    QObject::connect(sender, signal, relay.get(), relay->metaObject()->method(slotIndex));
    return relay;
}

std::unique_ptr<SignalRelay> SignalRelay::Connect(QObject* sender, const char* signature,
                                                  std::function<void()> fn) {
    // A lambda with two parameters fits Fn and not std::function<void()>, so this reaches the
    // other overload and does not recurse.
    return Connect(sender, signature, [fn = std::move(fn)](const QVariant&, const QVariant&) { fn(); });
}
