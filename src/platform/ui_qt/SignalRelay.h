#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>

// Forwards a Qt signal (by signature, e.g. "clicked()") of a QML object to a C++ function; the
// arguments come along when they are QVariants (QML `var`), else the function gets none. The
// connection ends when either side is deleted.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    using Fn = std::function<void(const QVariant&, const QVariant&)>;

    // Null when the sender has no such signal. Signals with up to two arguments are supported.
    static std::unique_ptr<SignalRelay> Connect(QObject* sender, const char* signature, Fn fn);
    static std::unique_ptr<SignalRelay> Connect(QObject* sender, const char* signature,
                                                std::function<void()> fn);

public slots:
    void relay0() { fn_({}, {}); }
    void relay1(const QVariant& a) { fn_(a, {}); }
    void relay2(const QVariant& a, const QVariant& b) { fn_(a, b); }

private:
    explicit SignalRelay(Fn fn) : fn_(std::move(fn)) {}
    Fn fn_;
};
