/*
 * Checks number pictures, text fields, dates and Unicode helpers against tables of exact results,
 * including malformed input.
 */
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "engine/base/Unicode.h"

namespace engine {
namespace {

// Halves round away from zero, so 0.125 becomes 0.13, and 9.996 carries over to 10.00. A result
// that rounds to zero loses its minus sign. An unknown format such as "what" falls back to the
// plain number.
TEST(Format, WritesNumbersByPictureAndByLetter) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {7, "00", "07"},           {123, "00", "123"},
        {450, "000000", "000450"}, {-3, "D2", "-03"},
        {7.5, "0.00", "7.50"},     {0.125, "F2", "0.13"},
        {9.996, "F2", "10.00"},    {-0.001, "F2", "0.00"},
        {12345.6, "F0", "12346"},  {1234567.5, "n2", "1,234,567.50"},
        {999, "#,0.00", "999.00"}, {0.125, "p2", "12.50%"},
        {0.1f, "", "0.1"},         {1500000, "", "1500000"},
        {2.5, "what", "2.5"},      {INFINITY, "F2", "inf"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
}

// Doubled braces stand for one, so "{{{0}}}" is a brace, the field and a brace: "{5}". A field
// whose index is out of range, negative or too large for an int stays as written.
TEST(Format, FillsFieldsAndLeavesMalformedOnesAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0:00} {2} {1}", "Zoë 05 True Zoë"},
        {"{{0}} {{{0}}}", "{0} {5}"},
        {"{3} {-1} {x} {} {99999999999}", "{3} {-1} {x} {} {99999999999}"},
        {"} {0} {0", "} 5 {0"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatText(pattern, 5, "Zoë", true), text);
    EXPECT_EQ(FormatText("{0}"), "{0}");
}

// Midnight is written as 12 AM, a trailing carriage return is accepted, and days that the calendar
// lacks are refused.
TEST(Format, ReadsAndWritesDates) {
    EXPECT_EQ(FormatText("{0:MM/dd/yyyy hh:mm tt}", ParseDate("3/9/2024 0:05:59").value()), "03/09/2024 12:05 AM");
    EXPECT_EQ(FormatDate(ParseDate("12/31/2025 1:30 PM\r").value()), "12/31/2025 13:30:00");
    for (const char* text : {"", "2/30/2024", "13/1/2024", "1/1/2024 25:00", "soon"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

// The emoji takes two UTF-16 units and the other three characters one each, which makes 5. The
// signs × and ÷ sit among the accented letters in Unicode but have no case.
TEST(Unicode, CountsMapsCaseAndSurvivesMalformedBytes) {
    EXPECT_EQ(Utf16Length("aé語😀"), 5);
    EXPECT_EQ(ToUpper("cœur ñ ÿ ß÷ ёлка 語😀"), "CŒUR Ñ Ÿ ß÷ ЁЛКА 語😀");
    EXPECT_EQ(ToLower("CŒUR Ñ Ÿ × ЁЛКА"), "cœur ñ ÿ × ёлка");
    // Each of the three broken sequences gives a single replacement character, and the letters
    // between them survive.
    EXPECT_EQ(DecodeUtf8("\x80g\xc0\xafh\xe8\xaa"), U"\ufffdg\ufffdh\ufffd");
}

} // namespace
} // namespace engine
