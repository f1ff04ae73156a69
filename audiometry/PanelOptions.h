#pragma once

#include "audiometry/LevelBars.h"
#include "audiometry/LevelPlot.h"
#include "common/TonePath.h"
#include "core/WaveFormat.h"
#include "platform/MMControl.h"

#include <cstdint>
#include <functional>
#include <vector>

// What the listening-test panels take from the program or control that hosts them.
struct PanelOptions {
    // The reference amplitude of a tone at 0 dB, read afresh before every tone.
    std::function<std::int32_t()> level;
    // Bar value at each bar's top end, index 1 for bar 1; empty: the programs' own.
    std::vector<int> barTops;
    TonePath::Policy tone{ModPlay::SoundOnly};
    // "Close" to the panel's control when the panel goes.
    bool closesOnDestroy = false;

    int barTop(int bar) const
    {
        return barTops.empty() ? LevelBars::Top.at(std::size_t(bar)) : barTops.at(std::size_t(bar));
    }

    // What a panel's destructor tells its control.
    void closeOnDestroy(platform::MMControl &control) const
    {
        if (closesOnDestroy)
            control.setCommand(QStringLiteral("Close"));
    }
};

// What a bar's tone is made of: the bar's frequency and normal threshold, the host's level read
// afresh, half a second in the standard format.
struct BarTone {
    float frequency = 0;
    std::int32_t amplitude = 0;
    float normal = 0;
    std::int32_t sampleCount = 0;
    WaveFormat format;

    static BarTone of(const PanelOptions &options, int bar)
    {
        BarTone tone;
        tone.frequency = LevelPlot::ToneFrequencies[std::size_t(bar)];
        tone.sampleCount = Sound::HalfSecondValues;
        tone.amplitude = options.level();
        tone.normal = LevelPlot::NormalThreshold[std::size_t(bar)];
        FillStandardFormat(tone.format);
        return tone;
    }
};

// A hosted control leaves the pointer to its host and keeps its tone file.
inline constexpr TonePath::Policy HostedTone{ModPlay::SoundOnly, TonePath::Pointer::Untouched,
                                             TonePath::File::KeptPerUser};

// What a hosted control's panel takes: the level from a control of its own, read afresh before
// every tone, and bars reaching 16 dB higher than the programs'.
inline PanelOptions hostedPanelOptions(std::function<std::int32_t()> level)
{
    PanelOptions options;
    options.level = std::move(level);
    options.barTops.assign(LevelBars::ControlTop.begin(), LevelBars::ControlTop.end());
    options.tone = HostedTone;
    return options;
}
