/*
 * Reads arbitrary bytes as a language file at scale 1.5; only crashes count.
 */
#include "FuzzInputFile.h"
#include "LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarvik::UiTextTable texts;
    (void)tarvik::ReadLanguageFile(tarvik::fuzz::InputFile(data, size), texts, 1.5f);
    return 0;
}
