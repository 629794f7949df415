#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tarvik::fuzz {

// Puts the fuzzer's bytes into an in-memory file and returns a path that opens it, so the readers
// run exactly as on a real file without touching the disk.
[[nodiscard]] std::filesystem::path InputFile(const std::uint8_t* data, std::size_t size);

} // namespace tarvik::fuzz
