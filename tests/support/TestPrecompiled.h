// The headers nearly every test includes, compiled once for all test targets (a precompiled
// header). Only stable library headers belong here: a change to one rebuilds every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
