#include "platform/linux/HidReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes come from the device; whatever they say, the sizes the enumeration hands on to
    // the report buffers are never negative.
    for (const tarvik::HidCollectionReports& collection : tarvik::ParseReportDescriptor({data, size})) {
        if (collection.inputReportLength < 0 || collection.outputReportLength < 0
            || collection.featureReportLength < 0)
            __builtin_trap();
    }
    return 0;
}
