/*
 * Splits ClockMs into whole seconds and the remaining milliseconds: 1000000123 gives 1000000 and
 * 123.
 */
#include "VirtualClockHost.h"

namespace vostral {

TWallClock TVirtualClockHost::WallClock() {
    return {ClockMs / 1000, static_cast<int>(ClockMs % 1000)};
}

} // namespace vostral
