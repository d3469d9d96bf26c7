#pragma once
// What the browser build's libc++ (Emscripten 3.1.6) lacks of C++20 and C++17 that the game uses:
// std::bit_cast and the floating-point std::to_chars / std::from_chars. Included before every
// C++ source of the browser build only (cmake/Web.cmake); the desktop uses its own library's.
#ifdef __cplusplus
#include <algorithm>
#include <charconv>
#include <cmath>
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
// As std::to_chars(first, last, value) writes it: the fewest significant digits that read back as the
// same value, in fixed or scientific notation, whichever is shorter (fixed on a tie).
template <class F> to_chars_result shortest(char* first, char* last, F value, int maxDigits) {
    char sci[64];
    int digits = 1;
    for (; digits < maxDigits; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(value));
        if (F(std::strtod(sci, nullptr)) == value) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(value));
    std::string text(sci);
    if (value != 0) {
        // sci is [-]d[.ddd]e±XX: its digits and exponent give the fixed form too.
        const bool negative = text[0] == '-';
        const auto e = text.find('e');
        std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const int exponent = std::atoi(text.c_str() + e + 1);
        std::string fixed;
        const int n = int(mantissa.size());
        if (exponent >= 0) {
            if (n <= exponent + 1) {
                // A whole number is written with its exact digits, as the standard library does.
                char whole[64];
                std::snprintf(whole, sizeof whole, "%.0f", std::fabs(double(value)));
                fixed = whole;
            }
            else fixed = mantissa.substr(0, size_t(exponent + 1)) + "." + mantissa.substr(size_t(exponent + 1));
        } else {
            fixed = "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
        }
        if (negative) fixed = "-" + fixed;
        if (fixed.size() <= text.size()) text = fixed;
    } else {
        text = std::signbit(value) ? "-0" : "0";
    }
    if (std::ptrdiff_t(text.size()) > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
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
