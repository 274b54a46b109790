// The server sends fractions as integers.
#pragma once

namespace vorda {

constexpr float FromTenThousandths(int value) { return static_cast<float>(value) / 10000; }

/// To whole units, toward zero.
constexpr int FromHundredths(int value) { return value / 100; }

}  // namespace vorda
