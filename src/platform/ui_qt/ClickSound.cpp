/*
 * Synthesizes a short button click and plays it through QSoundEffect, and holds the sound settings
 * behind UIConfig. A click reads those settings, is counted, then has EnsureEffect set up the
 * output on first use, when the wave goes to a temporary file that the effect loads. Settings and
 * counter sit in one function-local state, so they work without an audio device.
 */
#include "platform/ui_qt/ClickSound.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "platform/runtime/Debug.h"
#include "platform/ui/UIConfig.h"

namespace {
void appendLE32(QByteArray& out, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void appendLE16(QByteArray& out, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

struct ClickState {
    bool on = false;
    float volume = 0.6f;
    int played = 0;
};

ClickState& state() {
    static ClickState s;
    return s;
}

// Qt's messages while the audio back-end starts, held back: a missing sound server is no news
// worth several lines at every start.
QStringList* gHeldMessages = nullptr;
void holdMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (gHeldMessages) gHeldMessages->append(text);
}

template <class Probe>
QStringList quietly(Probe&& probe) {
    QStringList held;
    gHeldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    probe();
    // The old handler goes back before the pointer is cleared, since it points at a local that is
    // gone after the return.
    qInstallMessageHandler(previous);
    gHeldMessages = nullptr;
    return held;
}
}  // namespace

bool UIConfig::buttonSound() {
    return state().on;
}
void UIConfig::SetButtonSound(bool on) {
    state().on = on;
}
float UIConfig::buttonSoundVolume() {
    return state().volume;
}
void UIConfig::SetButtonSoundVolume(float volume) {
    state().volume = std::clamp(volume, 0.0f, 1.0f);
}
int UIConfig::clicksPlayed() {
    return state().played;
}

ClickSound& ClickSound::instance() {
    static ClickSound* sound = new ClickSound;  // lives as long as the process
    return *sound;
}

QByteArray ClickSound::SynthesizeClickWav(int sampleRate) {
    // 45 ms of sound: at 44100 Hz this is 1984 samples (1984.5 cut down), or 3968 bytes.
    const int samples = sampleRate * 45 / 1000;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    const double twoPi = 2.0 * std::numbers::pi;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Two decaying sines: after 10 ms the tick's envelope is down to 0.20 and the knock's to
        // 0.5 * 0.41, also about 0.20.
        const double tick = std::sin(twoPi * 2400.0 * t) * std::exp(-t * 160.0);
        const double knock = std::sin(twoPi * 520.0 * t) * std::exp(-t * 90.0) * 0.5;
        // A 1 ms fade-in keeps the start free of a pop.
        const double attack = std::min(1.0, t * 1000.0);
        // The scaled sum is bounded by 1.5 * 0.7 = 1.05, so the clamp keeps it within 16 bits.
        const double v = std::clamp((tick + knock) * attack * 0.7, -1.0, 1.0);
        appendLE16(pcm, static_cast<quint16>(static_cast<qint16>(std::lround(v * 32767.0))));
    }
    QByteArray wav;
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    appendLE32(wav, 36 + pcm.size());
    wav.append("WAVEfmt ");
    appendLE32(wav, 16);
    appendLE16(wav, 1);  // PCM
    appendLE16(wav, 1);  // mono
    appendLE32(wav, sampleRate);
    appendLE32(wav, sampleRate * 2);
    appendLE16(wav, 2);
    appendLE16(wav, 16);
    wav.append("data");
    appendLE32(wav, pcm.size());
    wav.append(pcm);
    return wav;
}

bool ClickSound::EnsureEffect() {
    if (effect_) return true;
    // A failed attempt is remembered, so an output plugged in later is not picked up.
    if (triedDevice_) return false;
    triedDevice_ = true;
    bool outputs = false;
    const QStringList held = quietly([&] {
        outputs = !QMediaDevices::audioOutputs().isEmpty();
        if (!outputs) return;
        file_ =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quillmar-click-XXXXXX.wav"));
        if (!file_->open()) return;
        file_->write(SynthesizeClickWav());
        // The effect reads the file by name, so buffered bytes must be written out first; file_ is
        // a member because QTemporaryFile deletes its file when destroyed.
        file_->flush();
        effect_ = new QSoundEffect(this);
        effect_->setSource(QUrl::fromLocalFile(file_->fileName()));
    });
    // One line instead of the back-end's own.
    if (!outputs)
        Debug::Log("Sound: no audio output, the button clicks stay silent");
    else if (!held.isEmpty())
        Debug::Log("Sound: the audio output reported a problem (" + held.first().toStdString() +
                   "); the button clicks may stay silent");
    return effect_ != nullptr;
}

void ClickSound::click() {
    if (!UIConfig::buttonSound()) return;
    // Counted before EnsureEffect, so a click without a working output still counts.
    ++state().played;
    if (!EnsureEffect()) return;
    effect_->setVolume(UIConfig::buttonSoundVolume());
    effect_->play();
}
