#pragma once

#include <chrono>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Formatting by patterns that translators and designers write. No pattern makes these functions throw.
namespace engine {

/// A time as the clock on the wall shows it.
using DateTime = std::chrono::local_seconds;

/// `format` is a picture such as "00", "0.00" or "#,0.00", or a letter and a count of digits: "F2" (fixed), "N2"
/// (grouped), "P2" (per cent), "D2" (whole, padded). Anything else gives the shortest form. Halves round away from 0.
std::string FormatNumber(double value, std::string_view format = {});

/// Knows yyyy, MM, dd, HH, hh, mm, ss and tt (AM or PM). ParseDate reads the default format.
std::string FormatDate(DateTime time, std::string_view format = {});
/// Reads "month/day/year", which may be followed by "hour:minute", ":second", and "AM" or "PM".
std::optional<DateTime> ParseDate(std::string_view text);

/// A value for FormatText.
class FormatArgument {
public:
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(bool truth) : FormatArgument(truth ? "True" : "False") {}
    FormatArgument(std::integral auto number) : _value(static_cast<double>(number)) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(DateTime time) : _value(time) {}

    std::string Format(std::string_view format) const;

private:
    std::variant<std::string, double, DateTime> _value;
};

/// Fills in "{0}" and "{1:00}"; "{{" and "}}" are braces. A malformed field, or one with no argument, stays as it is.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    return FormatTextWith(pattern, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

} // namespace engine
