#pragma once

#include <cstdint>

namespace varnholm {

/// Money: a whole number of euro cents, multiplied in 64 bits.
using Cents = std::int64_t;

}  // namespace varnholm
