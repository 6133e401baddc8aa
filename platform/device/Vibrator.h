// The device's vibrator: one-shot and waveform vibrations, checked before they reach the device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Vibrator {
public:
    // The device's own amplitude; explicit amplitudes run from 1 to 255.
    static constexpr int kDefaultAmplitude = -1;
    // Android's repeat convention: -1 plays the pattern once, an index repeats from that element.
    static constexpr int kNoRepeat = -1;

    virtual ~Vibrator() = default;

    virtual bool hasVibrator() const = 0;
    virtual bool hasAmplitudeControl() const = 0;

    // Each call returns false (and logs) when there is no vibrator or the request is malformed:
    // a non-positive duration, an amplitude outside 1..255 (or the default), negative timings,
    // timings and amplitudes of different lengths, a pattern without any time, or a repeat
    // index outside the pattern. The device would throw on those; here nothing is started.
    bool vibrateOneShot(std::int64_t milliseconds, int amplitude = kDefaultAmplitude);
    bool vibrateWaveform(const std::vector<std::int64_t>& timings, int repeat);
    bool vibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
    // The calls that predate amplitude control (API levels below 26).
    bool vibrateLegacy(std::int64_t milliseconds);
    bool vibrateLegacyPattern(const std::vector<std::int64_t>& pattern, int repeat);
    void cancel();

protected:
    virtual void startOneShot(std::int64_t milliseconds, int amplitude) = 0;
    // Amplitudes are empty for a waveform that uses the default amplitude throughout.
    virtual void startWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat) = 0;
    virtual void startLegacy(std::int64_t milliseconds) = 0;
    virtual void startLegacyPattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void stop() = 0;
};

} // namespace engine
