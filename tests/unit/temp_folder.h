// A folder under the system's temporary folder that no other test run shares: build trees and
// users side by side on one machine each get their own.
#pragma once
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path UniqueTempFolder(const std::string& stem) {
    std::random_device random;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::filesystem::temp_directory_path() /
           (stem + "-" + std::to_string(random()) + "-" + std::to_string(now));
}
