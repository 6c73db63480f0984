#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

/// From the system's secure source. Throws std::runtime_error if that fails.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

/// A random version 4 UUID in lower case, with hyphens.
std::string NewUuid();

/// Only for peers that speak it: MD5 is not collision resistant.
std::vector<std::uint8_t> Md5(std::string_view data);

/// Two lower-case digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

/// Takes the same time wherever two texts of one length differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

} // namespace Tolva::Engine
