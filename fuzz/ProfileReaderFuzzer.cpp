#include "FuzzInputFile.h"
#include "ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarvik::ProfileSettings profile;
    if (tarvik::ReadProfileFile(tarvik::fuzz::InputFile(data, size), profile)) {
        // Whatever a file says, a macro never claims more actions than it has slots.
        for (const tarvik::ButtonAssignment& button : profile.buttons)
            if (button.MacroKey.MacroActionNum() > tarvik::kMacroActionSlots)
                __builtin_trap();
    }
    return 0;
}
