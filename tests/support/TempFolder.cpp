/*
 * Creates a uniquely named folder under the system temporary folder and deletes it, with its
 * contents, on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tarvik::test {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the created name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

} // namespace tarvik::test
