#include "FMSettings.h"

#include "demos/frame/SettingsRecord.h"

namespace demos {

QByteArray FMSettings::record() const
{
    return SettingsWriter().int16(duration).int16(loudness).int16(depth).int16(carrier).int16(modulation).record();
}

FMSettings FMSettings::read(SettingsReader &record)
{
    FMSettings settings;
    settings.duration = record.int16();
    settings.loudness = record.int16();
    settings.depth = record.int16();
    settings.carrier = record.int16();
    settings.modulation = record.int16();
    return settings;
}

} // namespace demos
