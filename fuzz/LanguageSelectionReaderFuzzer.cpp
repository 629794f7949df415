#include "FuzzInputFile.h"
#include "LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Whatever code arbitrary bytes yield, LanguageFileName must still map it to a non-empty name.
    const std::u16string code = tarvik::ReadLanguageSelection(tarvik::fuzz::InputFile(data, size));
    if (tarvik::LanguageFileName(code).empty())
        __builtin_trap();
    return 0;
}
