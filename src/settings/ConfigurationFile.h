#pragma once

#include "Configuration.h"
#include "ReadResult.h"

#include <filesystem>

namespace tarvik {

// The configuration file: "[Setting]", then one "key=value" line per pair in position order.

// Writes all seventeen pairs, replacing the file as a whole; false (old file unchanged) on failure.
[[nodiscard]] bool WriteConfigurationFile(const std::filesystem::path& path, const Configuration& configuration);

// Reads the lines into pairs 0, 1, ... in file order; pairs the file does not reach keep their
// contents. Stops when the file cannot be opened, the header is missing or wrong, a line has an
// empty key or value, or there is an eighteenth line; pairs already read stay overwritten.
ReadResult ReadConfigurationFile(const std::filesystem::path& path, Configuration& configuration);

} // namespace tarvik
