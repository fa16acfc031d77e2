#pragma once

#include <QByteArray>
#include <QObject>
#include <QTemporaryFile>
#include <memory>

class QSoundEffect;

// The button click sound: a short tick synthesized here (no sound files), played through Qt
// Multimedia when UIConfig::buttonSound is on. Without an audio device it stays silent.
// Reached from QML as the singleton UiSound.
class ClickSound : public QObject {
    Q_OBJECT
public:
    static ClickSound& instance();

    // A 16-bit mono PCM WAV file: a 2.4 kHz tick with a soft low knock, decaying over 45 ms.
    static QByteArray SynthesizeClickWav(int sampleRate = 44100);

    Q_INVOKABLE void click();

private:
    ClickSound() = default;
    bool EnsureEffect();

    std::unique_ptr<QTemporaryFile> file_;
    QSoundEffect* effect_ = nullptr;
    bool triedDevice_ = false;
};
