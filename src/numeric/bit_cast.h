#pragma once
// The bits of a value read as another type of the same size: std::bit_cast where the standard
// library has it, otherwise a copy of the bytes, which compilers turn into the same single move.
// The WebAssembly build's library (libc++ 13) has no std::bit_cast; every build goes through
// this one name so that none of them takes a different path by accident.
//
// Example: bit_cast<std::uint64_t>(1.0) == 0x3FF0'0000'0000'0000.

#include <bit>
#include <cstring>
#include <type_traits>

namespace cobweb {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    // Not constant-evaluable, and nothing here needs it to be: a constexpr function template
    // whose instance is not constant is only an ordinary function.
    static_assert(std::is_trivially_default_constructible_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

}  // namespace cobweb
