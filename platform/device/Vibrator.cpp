// Request checks shared by every vibrator.
#include "platform/device/Vibrator.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Screens vibration requests before the protected start methods see them. Each vibrate call first
// asks hasVibrator() and returns false at once when there is none, then runs the pattern,
// amplitude and repeat checks that apply to it. A failed check goes through refuse(), which logs
// the reason and supplies the false to return. A true result means the request was handed over,
// since the start methods report nothing back.
bool isAmplitude(int amplitude) { return amplitude == Vibrator::kDefaultAmplitude || (amplitude >= 1 && amplitude <= 255); }

// The sign is tested before the cast, because a negative index would turn into a huge size_t. With
// three timings, 0 to 2 repeat from that element, -1 plays once and 3 is refused.
bool isRepeat(int repeat, std::size_t length)
{
    return repeat == Vibrator::kNoRepeat || (repeat >= 0 && static_cast<std::size_t>(repeat) < length);
}

// Zero entries are fine as long as some entry takes time: {0, 100} passes, while {}, {0, 0} and
// {100, -1} fail.
bool isPattern(const std::vector<std::int64_t>& timings)
{
    if (timings.empty() || std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; }))
        return false;
    return std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t > 0; });
}

bool refuse(const char* what)
{
    log::warn(std::string("vibration refused: ") + what);
    return false;
}

} // namespace

bool Vibrator::vibrateOneShot(std::int64_t milliseconds, int amplitude)
{
    if (!hasVibrator())
        return false;
    if (milliseconds <= 0)
        return refuse("duration must be positive");
    if (!isAmplitude(amplitude))
        return refuse("amplitude must be 1 to 255 or the default");
    startOneShot(milliseconds, amplitude);
    return true;
}

bool Vibrator::vibrateWaveform(const std::vector<std::int64_t>& timings, int repeat)
{
    if (!hasVibrator())
        return false;
    if (!isPattern(timings))
        return refuse("timings must be non-negative and not all zero");
    if (!isRepeat(repeat, timings.size()))
        return refuse("repeat index outside the pattern");
    startWaveform(timings, {}, repeat);
    return true;
}

bool Vibrator::vibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat)
{
    if (!hasVibrator())
        return false;
    if (!isPattern(timings))
        return refuse("timings must be non-negative and not all zero");
    // Amplitudes pair with timings by index, so the two lists must match in length.
    if (timings.size() != amplitudes.size())
        return refuse("timings and amplitudes differ in length");
    // In a waveform 0 is a pause, so it is an allowed amplitude there.
    if (!std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) { return a == 0 || isAmplitude(a); }))
        return refuse("amplitude must be 0 to 255 or the default");
    if (!isRepeat(repeat, timings.size()))
        return refuse("repeat index outside the pattern");
    startWaveform(timings, amplitudes, repeat);
    return true;
}

bool Vibrator::vibrateLegacy(std::int64_t milliseconds)
{
    if (!hasVibrator())
        return false;
    if (milliseconds <= 0)
        return refuse("duration must be positive");
    startLegacy(milliseconds);
    return true;
}

bool Vibrator::vibrateLegacyPattern(const std::vector<std::int64_t>& pattern, int repeat)
{
    if (!hasVibrator())
        return false;
    if (!isPattern(pattern))
        return refuse("pattern must be non-negative and not all zero");
    if (!isRepeat(repeat, pattern.size()))
        return refuse("repeat index outside the pattern");
    startLegacyPattern(pattern, repeat);
    return true;
}

void Vibrator::cancel()
{
    // stop() is reached only on a device that has a vibrator, like the start methods.
    if (hasVibrator())
        stop();
}

} // namespace engine
