#pragma once
// What the browser build's libc++ (Emscripten 3.1.6) lacks of C++20 and C++17 that the game uses:
// std::bit_cast and the floating-point std::to_chars / std::from_chars. Included before every
// C++ source of the browser build only (cmake/Web.cmake); the desktop uses its own library's.
#ifdef __cplusplus
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {
#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace dw_compat {
// The shortest text that reads back as the same value, as to_chars gives.
template <class F> to_chars_result shortest(char* first, char* last, F value, int maxDigits) {
    char buf[64];
    int n = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
        if (F(std::strtod(buf, nullptr)) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, errc()};
}
template <class F> from_chars_result parse(const char* first, const char* last, F& value) {
    std::string text(first, last);
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = F(d);
    return {first + (end - text.c_str()), errc()};
}
} // namespace dw_compat

inline to_chars_result to_chars(char* first, char* last, float value) { return dw_compat::shortest(first, last, value, 9); }
inline to_chars_result to_chars(char* first, char* last, double value) { return dw_compat::shortest(first, last, value, 17); }
inline from_chars_result from_chars(const char* first, const char* last, float& value) { return dw_compat::parse(first, last, value); }
inline from_chars_result from_chars(const char* first, const char* last, double& value) { return dw_compat::parse(first, last, value); }
} // namespace std
#endif
