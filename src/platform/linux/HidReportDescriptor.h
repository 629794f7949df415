#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarvik {

// The reports of one top-level collection of a HID report descriptor, sized the way Windows sizes
// them for the collection's HID interface: the largest report of each kind in bytes, plus the
// report-ID byte every report buffer starts with (0 when it has no report of that kind).
struct HidCollectionReports {
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    int inputReportLength = 0;
    int outputReportLength = 0;
    int featureReportLength = 0;
};

// The top-level collections of a report descriptor in their order. Main items outside any
// collection count towards the collection before them (or a collection of their own when none
// came yet). Parsing stops at a truncated item; what was complete by then is returned.
[[nodiscard]] std::vector<HidCollectionReports> ParseReportDescriptor(std::span<const std::uint8_t> descriptor);

} // namespace tarvik
