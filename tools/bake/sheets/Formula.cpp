/*
 * Evaluates the formulas in a drawing's attributes and gives back text or numbers. Fill cuts out
 * what stands between braces, while Numbers takes its whole text as formulas; both hand them to a
 * Parser, which computes as it reads and builds no tree. Values travel as text and become numbers
 * or colours only where an operator or function needs them. Problems are thrown as
 * std::invalid_argument, which the two entry points report at the element. The dice are shared by
 * reference, so the order of evaluation decides what each roll gives.
 */
#include "bake/sheets/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bake/sheets/Element.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace bake::sheets {
namespace {

using engine::Color;
using Values = std::vector<std::string>;

// The whole text must be one finite number. Reading stops at the first character that does not
// fit, so `12px` leaves `end` at the `p` and is refused; after a full read, `end` is at the
// string's closing zero. from_chars also accepts `inf` and `nan`, hence the isfinite test.
double ToNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || *end || !std::isfinite(number)) {
        throw std::invalid_argument("'" + text + "' is not a number");
    }
    return number;
}

Color ToColor(const std::string& text) {
    if (const auto color = Color::Parse(text)) return *color;
    throw std::invalid_argument("'" + text + "' is not a colour");
}

std::string Format(Color color) {
    const auto byte = [](float channel) { return engine::RoundToInt(engine::Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Format(double number) {
    return FormatNumber(number);
}

/// Light is warm and shadow is cool, so every ramp in the game bends the same way.
Color Shade(Color color, float steps) {
    constexpr Color kShadowStep{0.81f, 0.78f, 0.87f};
    constexpr Color kLightGain{0.10f, 0.11f, 0.04f};
    constexpr Color kLightLift{0.06f, 0.055f, 0.04f};
    // Zero steps leave the colour as it is. One step up takes a red of 0.5 to 0.5 + 0.05 + 0.06 =
    // 0.61, and one step down takes it to 0.5 * 0.81 = 0.405. The lift lets even black grow
    // lighter. Channels may pass 1 here; Format clamps them.
    if (steps >= 0) return color + (color * kLightGain + kLightLift) * steps;
    return color *
           Color{std::pow(kShadowStep.r, -steps), std::pow(kShadowStep.g, -steps), std::pow(kShadowStep.b, -steps)};
}

// The result takes the sign of the divisor, unlike std::fmod: Modulo(-1, 3) is -1 + 3 = 2. Nth
// relies on this for negative indexes.
double Modulo(double value, double divisor) {
    return value - std::floor(value / divisor) * divisor;
}

/// The arguments of a function in a formula.
struct Call {
    Values values;
    std::minstd_rand& dice;

    double operator[](size_t index) const { return ToNumber(values[index]); }
    double Radians() const { return (*this)[0] * std::numbers::pi / 180; }
    float Float(size_t index) const { return static_cast<float>((*this)[index]); }
    /// From 0 to below `sides`.
    size_t Roll(double sides) const {
        // With fewer than one side the roll is 0, so `rand(5, 2)` gives 5.
        return static_cast<size_t>(Modulo(static_cast<double>(dice() >> 4), std::max(sides, 1.0)));
    }
    // The index counts from 0 and wraps round the choices after it: with three choices, 3 gives
    // the first again and -1 gives the last.
    const std::string& Nth() const {
        return values[1 + static_cast<size_t>(Modulo(std::floor((*this)[0]), static_cast<double>(values.size() - 1)))];
    }
};

struct Function {
    // Apply checks this first, so the functions can index their arguments without a test of their
    // own.
    size_t fewestArguments;
    std::string (*apply)(const Call&);
};

// Arguments are worked out before the call, so `if` evaluates both of its results: an error or a
// roll in the one not chosen still counts.
const std::map<std::string_view, Function> kFunctions{
    {"abs", {1, [](const Call& c) { return Format(std::abs(c[0])); }}},
    {"floor", {1, [](const Call& c) { return Format(std::floor(c[0])); }}},
    {"round", {1, [](const Call& c) { return Format(std::round(c[0])); }}},
    {"sqrt", {1, [](const Call& c) { return Format(std::sqrt(c[0])); }}},
    {"sin", {1, [](const Call& c) { return Format(std::sin(c.Radians())); }}},
    {"cos", {1, [](const Call& c) { return Format(std::cos(c.Radians())); }}},
    {"min", {2, [](const Call& c) { return Format(std::min(c[0], c[1])); }}},
    {"max", {2, [](const Call& c) { return Format(std::max(c[0], c[1])); }}},
    {"if", {3, [](const Call& c) { return c.values[c[0] != 0 ? 1 : 2]; }}},
    {"nth", {2, [](const Call& c) { return c.Nth(); }}},
    {"rand", {2, [](const Call& c) { return Format(c[0] + static_cast<double>(c.Roll(c[1] - c[0] + 1))); }}},
    {"pick", {1, [](const Call& c) { return c.values[c.Roll(static_cast<double>(c.values.size()))]; }}},
    {"shade", {2, [](const Call& c) { return Format(Shade(ToColor(c.values[0]), c.Float(1))); }}},
    {"mix",
     {3, [](const Call& c) { return Format(engine::Lerp(ToColor(c.values[0]), ToColor(c.values[1]), c.Float(2))); }}},
};

/// Evaluates as it reads, one function for each level of precedence.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope, std::minstd_rand& dice)
        : _rest(text), _scope(scope), _dice(dice) {}

    Values Whole() {
        Values values = List();
        // Without this check, `1 2` would pass as 1.
        if (!engine::Trim(_rest).empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", _rest));
        return values;
    }

private:
    Values List() {
        Values values{Comparison()};
        while (Take(",")) values.push_back(Comparison());
        return values;
    }

    // Equality compares text, so it also works for words and colours, while `>` needs numbers. One
    // comparison is read at most: in `a = b = c` the second `=` is left over and becomes an error.
    std::string Comparison() {
        std::string left = Sum();
        if (Take("=")) return left == Sum() ? "1" : "0";
        if (Take("!=")) return left != Sum() ? "1" : "0";
        if (Take(">")) return ToNumber(left) > ToNumber(Sum()) ? "1" : "0";
        return left;
    }

    std::string Sum() {
        std::string left = Product();
        while (const char sign = TakeOneOf("+-")) {
            const double right = ToNumber(Product());
            // The loop groups from the left, so 7 - 2 - 1 is 5 - 1 = 4. Each partial result is
            // rounded by Format.
            left = Format(ToNumber(left) + (sign == '+' ? right : -right));
        }
        return left;
    }

    std::string Product() {
        std::string left = Operand();
        while (const char sign = TakeOneOf("*/%")) {
            const double a = ToNumber(left);
            const double b = ToNumber(Operand());
            left = Format(sign == '*' ? a * b : sign == '/' ? a / b : Modulo(a, b));
        }
        return left;
    }

    std::string Operand() {
        // The minus applies to the next operand alone, so `-2 * 3` is (-2) * 3. These Take calls
        // also trim the space before the word read below.
        if (Take("-")) return Format(-ToNumber(Operand()));
        if (Take("(")) return Closed(Comparison());
        if (Take("'")) return Quoted();
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '#' || c == '_'; };
        const std::string word(_rest.begin(), std::ranges::find_if_not(_rest, inWord));
        if (word.empty()) throw std::invalid_argument("a value is missing");
        _rest.remove_prefix(word.size());
        // A word that starts with a letter is a name; others, such as `12` or `#a0c0ff`, are
        // literals, and a malformed one fails only when something converts it.
        if (!std::isalpha(static_cast<unsigned char>(word.front()))) return word;
        return Take("(") ? Apply(word, Closed(List())) : Lookup(word);
    }

    std::string Quoted() {
        const size_t end = _rest.find('\'');
        if (end == std::string_view::npos) throw std::invalid_argument("a quote is not closed");
        // The exchange moves _rest past the closing quote and returns the old view, from which the
        // quoted text is cut with its spaces kept.
        return std::string(std::exchange(_rest, _rest.substr(end + 1)).substr(0, end));
    }

    template <class T>
    T Closed(T inside) {
        if (!Take(")")) throw std::invalid_argument("')' is missing");
        return inside;
    }

    std::string Apply(const std::string& name, Values arguments) const {
        const auto found = kFunctions.find(name);
        if (found == kFunctions.end()) {
            throw std::invalid_argument(engine::UnknownName("function", name, engine::KeysOf(kFunctions)));
        }
        if (arguments.size() < found->second.fewestArguments)
            throw std::invalid_argument(name + " needs more arguments");
        return found->second.apply({std::move(arguments), _dice});
    }

    std::string Lookup(const std::string& name) const {
        // The innermost scope is searched first, so its names hide the same names further out.
        for (const Scope* scope = &_scope; scope; scope = scope->outer) {
            if (const auto found = scope->values.find(name); found != scope->values.end()) return found->second;
        }
        std::vector<std::string_view> known;
        for (const Scope* scope = &_scope; scope; scope = scope->outer) {
            for (const auto& [key, value] : scope->values) known.emplace_back(key);
        }
        throw std::invalid_argument(engine::UnknownName("name", name, known));
    }

    // Leading space is dropped even when the token does not match.
    bool Take(std::string_view token) {
        _rest = engine::Trim(_rest);
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    char TakeOneOf(std::string_view signs) {
        for (const char& sign : signs) {
            if (Take({&sign, 1})) return sign;
        }
        return 0;
    }

    std::string_view _rest;
    const Scope& _scope;
    std::minstd_rand& _dice;
};

} // namespace

Formulas::Formulas(const Element& element, const Scope& scope, std::minstd_rand& dice)
    : _element(element), _scope(scope), _dice(dice) {}

// `M{1+1} {3, 4}` becomes `M2 3 4`. The first `}` ends a formula, even inside quotes.
std::string Formulas::Fill(std::string_view text) const try {
    std::string filled;
    std::string_view rest = text;
    for (size_t open = 0; (open = rest.find('{')) != std::string_view::npos;) {
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("'}' is missing");
        const Values values = Parser(rest.substr(open + 1, close - open - 1), _scope, _dice).Whole();
        filled += fmt::format("{}{}", rest.substr(0, open), fmt::join(values, " "));
        rest.remove_prefix(close + 1);
    }
    return filled += rest;
} catch (const std::invalid_argument& error) {
    _element.Fail(fmt::format("in \"{}\": {}", text, error.what()));
}

std::vector<double> Formulas::Numbers(std::string_view text, size_t count) const try {
    std::vector<double> numbers;
    for (const std::string& value : Parser(text, _scope, _dice).Whole()) numbers.push_back(ToNumber(value));
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("expected {} values", count));
    return numbers;
} catch (const std::invalid_argument& error) {
    _element.Fail(fmt::format("in \"{}\": {}", text, error.what()));
}

// Nine significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3 and so equals a
// literal 0.3.
std::string FormatNumber(double number) {
    // Adding zero turns -0 into 0, which compares equal as text.
    return fmt::format("{:.9g}", number + 0.0);
}

} // namespace bake::sheets
