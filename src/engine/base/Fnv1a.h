#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// The 64-bit FNV-1a hash, built up a piece at a time. The compiler can work it out for a literal.
class Fnv1a {
public:
    constexpr void Add(std::string_view text) {
        for (const char letter : text) AddByte(static_cast<uint8_t>(letter));
    }
    constexpr void Add(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) AddByte(static_cast<uint8_t>(byte));
    }
    constexpr void AddByte(uint8_t byte) { _value = (_value ^ byte) * kPrime; }

    constexpr uint64_t Value() const { return _value; }

private:
    static constexpr uint64_t kBasis = 14695981039346656037U;
    static constexpr uint64_t kPrime = 1099511628211U;

    uint64_t _value = kBasis;
};

} // namespace engine
