/*
 * Synthesizes a click at two sample rates and reads the bytes back as a WAV file, first the header
 * fields and then the loudness of the samples. The helpers read at byte offsets without a bounds
 * check, so the size assertion has to come first.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <cstdint>

#include "platform/ui_qt/ClickSound.h"

namespace {

std::uint32_t le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
std::uint16_t le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// `first` and `count` are in samples: sample i lies at byte 44 + 2 * i. `count` must not be zero,
// as it divides the sum.
double rmsOf(const QByteArray& wav, int first, int count) {
    double sum = 0;
    for (int i = first; i < first + count; ++i) {
        const double v = qFromLittleEndian<qint16>(wav.constData() + 44 + i * 2) / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / count);
}

TEST(ClickSoundTest, SynthesizedClickIsAShortMonoPcmWavThatStartsSoftAndDecays) {
    struct Case {
        int rate;
    };
    for (const Case& c : {Case{44100}, Case{22050}}) {
        const QByteArray wav = ClickSound::SynthesizeClickWav(c.rate);
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        // The RIFF size leaves out its own four bytes and the tag before it.
        EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
        EXPECT_EQ(le16(wav, 20), 1) << "PCM";
        EXPECT_EQ(le16(wav, 22), 1) << "mono";
        EXPECT_EQ(le32(wav, 24), static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(le16(wav, 34), 16);
        EXPECT_EQ(wav.mid(36, 4), "data");
        const int samples = static_cast<int>(le32(wav, 40)) / 2;
        // 45 ms, rounded down: 1984 samples at 44100 and 992 at 22050.
        EXPECT_EQ(samples, c.rate * 45 / 1000);
        EXPECT_EQ(wav.size(), 44 + samples * 2);

        // No click at the very start, clearly audible just after, nearly silent at the end.
        EXPECT_LT(std::abs(qFromLittleEndian<qint16>(wav.constData() + 44)), 200);
        const int slice = samples / 10;
        const double early = rmsOf(wav, slice / 2, slice);
        const double late = rmsOf(wav, samples - slice, slice);
        EXPECT_GT(early, 0.1);
        EXPECT_LT(late, early / 20);
    }
}

}  // namespace
