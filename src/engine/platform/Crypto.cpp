/*
 * Wraps OpenSSL for random bytes, digests and comparison, and adds hexadecimal text. Identifiers
 * are built from the random bytes, and a failure of OpenSSL's generator or digest becomes an
 * exception instead of unusable output.
 */
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Tolva::Engine {

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the secure random source has failed");
    }
    return bytes;
}

std::string NewUuid() {
    std::vector<std::uint8_t> bytes = SecureRandomBytes(16);
    // The high half of byte 6 holds the version, 4, and the top two bits of byte 8 the variant,
    // binary 10: 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    bytes[6] = (bytes[6] & 0x0FU) | 0x40U;
    bytes[8] = (bytes[8] & 0x3FU) | 0x80U;
    std::string text = ToHex(bytes);
    // These are positions in the finished text, so the hyphens must go in from left to right.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}

std::vector<std::uint8_t> Md5(std::string_view data) {
    std::vector<std::uint8_t> digest(16);
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Tolva::Engine
