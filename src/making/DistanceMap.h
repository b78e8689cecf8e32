// Distances on the page, exact and Euclidean.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// For every page pixel, the square of its distance to the nearest pixel where `target` is
// non-zero, the outside of the page counting as target. 660x460 values, the top row first.
std::vector<int> SquaredDistanceTo(const std::vector<uint8_t>& target);
