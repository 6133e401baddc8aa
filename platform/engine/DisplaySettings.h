// Application-wide display settings: background running, frame rate, screen sleep, rotation.
#pragma once

namespace engine {

// Which device orientations the screen follows when the device turns.
struct Autorotation {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const Autorotation&) const = default;
};

// The engine's instance is `engine.services().display()`; a phone applies the settings to its
// screen, the desktop keeps them for whoever asks.
class DisplaySettings {
public:
    static constexpr int kPlatformFrameRate = -1;

    bool runInBackground() const { return m_runInBackground; }
    void setRunInBackground(bool runs) { m_runInBackground = runs; }
    // Frames per second the application aims at; kPlatformFrameRate leaves the platform's own.
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int rate) { m_targetFrameRate = rate; }
    bool neverSleeps() const { return m_neverSleeps; }
    void setNeverSleeps(bool never) { m_neverSleeps = never; }
    const Autorotation& autorotation() const { return m_autorotation; }
    void setAutorotation(Autorotation autorotation) { m_autorotation = autorotation; }

private:
    bool m_runInBackground = false;
    int m_targetFrameRate = kPlatformFrameRate;
    bool m_neverSleeps = false;
    Autorotation m_autorotation;
};

} // namespace engine
