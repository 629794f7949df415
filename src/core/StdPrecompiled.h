// The standard headers most of the program includes, compiled once per library (a precompiled
// header): parsing them was most of the time each source took to compile. Only the standard
// library belongs here; the program's own headers change too often.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
