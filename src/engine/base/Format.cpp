/*
 * Turns numbers, dates and text into strings by patterns, and reads dates back. FormatTextWith
 * walks a pattern and hands each field to FillField, which picks the argument and lets it format
 * itself by its type. Numbers pass through ReadStyle, which reduces pictures and letter codes to
 * one NumberStyle, and then through FormatInStyle. A format that cannot be read yields an empty
 * optional rather than an exception, and the caller falls back to a plain form.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Caps the digits a pattern can ask for, so that a format such as "F999999" cannot produce a huge
// string.
constexpr size_t kMostDigits = 20;

struct NumberStyle {
    size_t wholeDigits = 1;
    size_t decimals = 0;
    bool grouped = false;
    bool percent = false;
};

std::optional<NumberStyle> ReadStyle(std::string_view format) {
    if (format.empty()) return std::nullopt;
    if (format.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = format.substr(0, format.find('.'));
        const auto zeros = [](std::string_view part) {
            return std::min<size_t>(std::ranges::count(part, '0'), kMostDigits);
        };
        // Only zeros count as digits: "#,0.00" gives one whole digit, two decimals and grouping.
        return NumberStyle{zeros(whole), zeros(format.substr(whole.size())), Contains(whole, ",")};
    }
    // A letter alone means two digits, except for D, which then pads to one.
    const std::optional<int> written = format.size() == 1 ? 2 : ParseIndex(format.substr(1));
    if (!written) return std::nullopt;
    const size_t digits = std::min<size_t>(*written, kMostDigits);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'F': return NumberStyle{.decimals = digits};
        case 'N': return NumberStyle{.decimals = digits, .grouped = true};
        case 'P': return NumberStyle{.decimals = digits, .grouped = true, .percent = true};
        case 'D': return NumberStyle{.wholeDigits = format.size() == 1 ? 1 : digits};
        default: return std::nullopt;
    }
}

/// The game's numbers are floats, whose 0.1 is not to be shown as 0.10000000149.
std::string Shortest(double value) {
    const bool isFloat = std::trunc(value) != value && static_cast<float>(value) == value;
    // Adding 0.0 turns negative zero into plain zero, so no "-0" is shown.
    return isFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value + 0.0);
}

// Rounds to a whole number of the smallest shown unit, then puts the marks in as text. With
// "#,0.00", 1234.5 becomes 123450 units, then "1234.50", then "1,234.50".
std::string FormatInStyle(double value, const NumberStyle& style) {
    const double scale = std::pow(10.0, static_cast<double>(style.decimals)) * (style.percent ? 100 : 1);
    const double units = std::round(std::abs(value) * scale);
    // Padding covers the decimals as well: 0.05 at two decimals is 5 units, padded to "005" and
    // split into "0.05".
    std::string text = fmt::format("{:0{}.0f}", units, std::max<size_t>(style.wholeDigits + style.decimals, 1));
    size_t point = text.size() - style.decimals;
    if (style.decimals > 0) text.insert(point, ".");
    while (style.grouped && point > 3) text.insert(point -= 3, ",");
    // The sign depends on the rounded units, so -0.004 at two decimals is "0.00" and not "-0.00".
    return (value < 0 && units > 0 ? "-" : "") + text + (style.percent ? "%" : "");
}

/// `field` is what stands between the braces.
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArgument> arguments) {
    const size_t colon = field.find(':');
    const std::optional<int> index = ParseIndex(field.substr(0, colon));
    if (!index || std::cmp_greater_equal(*index, arguments.size())) return std::nullopt;
    return arguments[*index].Format(colon == std::string_view::npos ? "" : field.substr(colon + 1));
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
    const std::optional<NumberStyle> style = ReadStyle(format);
    // Infinity and NaN have no digits to lay out, so they skip the style.
    return style && std::isfinite(value) ? FormatInStyle(value, *style) : Shortest(value);
}

std::string FormatDate(DateTime time, std::string_view format) {
    // gmtime applies no time zone, which suits a time that already is wall-clock time; ParseDate
    // uses timegm for the same reason.
    const std::tm parts = fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count()));
    // The twelve-hour clock has no zero: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
    // + 1 = 1.
    const std::pair<std::string_view, int> numbers[] = {
        {"yyyy", parts.tm_year + 1900},        {"MM", parts.tm_mon + 1}, {"dd", parts.tm_mday}, {"HH", parts.tm_hour},
        {"hh", (parts.tm_hour + 11) % 12 + 1}, {"mm", parts.tm_min},     {"ss", parts.tm_sec},
    };
    std::string text(format.empty() ? "MM/dd/yyyy HH:mm:ss" : format);
    for (const auto& [name, number] : numbers) text = ReplaceAll(text, name, fmt::format("{:02}", number));
    return ReplaceAll(text, "tt", parts.tm_hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const std::string trimmed(Trim(text));
    for (const char* clock : {" %I:%M:%S %p", " %I:%M %p", " %H:%M:%S", " %H:%M", ""}) {
        std::tm parts{};
        const char* end = strptime(trimmed.c_str(), (std::string("%m/%d/%Y") + clock).c_str(), &parts);
        // The form must use up the whole text; otherwise the next one is tried.
        if (!end || *end != '\0') continue;
        const int day = parts.tm_mday;
        const std::chrono::seconds time(timegm(&parts));
        // A day that the month lacks has been carried over into the next.
        if (parts.tm_mday == day) return DateTime(time);
    }
    return std::nullopt;
}

std::string FormatArgument::Format(std::string_view format) const {
    if (const auto* number = std::get_if<double>(&_value)) return FormatNumber(*number, format);
    if (const auto* time = std::get_if<DateTime>(&_value)) return FormatDate(*time, format);
    // Text ignores its format.
    return std::get<std::string>(_value);
}

std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close != std::string_view::npos ? FillField(pattern.substr(1, close - 1), arguments) : std::nullopt;
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // A doubled brace is written once and skipped whole. After a malformed field only its
            // opening brace is passed over, so a good field further on is still found: "{x {0}"
            // keeps "{x " and fills in the rest.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace engine
