#pragma once

#include <QByteArray>

#include <cstdint>

namespace demos {

class SettingsReader;

// The record holds the modulation depth in tenths.
inline constexpr int DepthSteps = 10;

// Amplitude per step of a loudness slider (1 to 10).
inline constexpr float LoudnessStep = 1600.0f;

// The settings record of Zanter, and of Koliva: 10 bytes.
struct FMSettings {
    std::int16_t duration = 0;
    std::int16_t loudness = 0;
    std::int16_t depth = 0;
    std::int16_t carrier = 0;
    std::int16_t modulation = 0;

    QByteArray record() const;
    static FMSettings read(SettingsReader &record);
};

} // namespace demos
