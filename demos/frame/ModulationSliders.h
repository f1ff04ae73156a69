#pragma once

#include "demos/frame/FMSettings.h"

namespace platform {
class ScrollBar;
}

namespace demos {

// The five sliders a modulation window saves, by their names in Zanter and Koliva alike.
struct ModulationSliders {
    platform::ScrollBar *HScroll1;  // duration
    platform::ScrollBar *HScroll2;  // loudness
    platform::ScrollBar *VScroll2;  // depth × 10
    platform::ScrollBar *VScroll3;  // carrier
    platform::ScrollBar *VScroll4;  // modulating frequency

    FMSettings settings() const;
    // In the record's order; a slider that refuses its value throws and the later ones keep theirs.
    void apply(const FMSettings &settings) const;
};

} // namespace demos
