#pragma once

#include "core/SampleChunks.h"
#include "core/WaveFormat.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace demos {

// Fills `format`, lets `generate` synthesise `seconds` of sound into fresh chunks and writes
// them to `path` with the matching sample count. Throws platform::FileError on a write
// failure and std::overflow_error when the counts do not fit in 32 bits.
void writeDemoSound(const QString &path, WaveFormat &format, std::int32_t seconds,
                    const std::function<void(std::int32_t frameCount, SampleChunks &chunks)> &generate);

} // namespace demos
