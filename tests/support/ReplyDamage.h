#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace varnholm::testing {

/// The ways a backend reply can arrive broken.
enum class Damage { Null, WrongType, MissingMember, EmptyArrays, CutOff, HugeNumbers, Markup, LongTexts };

/// Damages a JSON body in one way; a body that is not JSON is cut off or replaced by null.
std::string DamageBody(const std::string& body, Damage damage, std::uint32_t seed);

/// A sandbox rewrite that damages every body it sees, each in a way drawn from `seed`; safe to
/// call from the sandbox's threads.
std::function<std::string(const std::string&)> RandomDamage(std::uint32_t seed);

}  // namespace varnholm::testing
