#include "ModulationSliders.h"

#include "platform/ScrollBar.h"

namespace demos {

FMSettings ModulationSliders::settings() const
{
    return {std::int16_t(HScroll1->value()), std::int16_t(HScroll2->value()), std::int16_t(VScroll2->value()),
            std::int16_t(VScroll3->value()), std::int16_t(VScroll4->value())};
}

void ModulationSliders::apply(const FMSettings &settings) const
{
    HScroll1->setValue(settings.duration);
    HScroll2->setValue(settings.loudness);
    VScroll2->setValue(settings.depth);
    VScroll3->setValue(settings.carrier);
    VScroll4->setValue(settings.modulation);
}

} // namespace demos
