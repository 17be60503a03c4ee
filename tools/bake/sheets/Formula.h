#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sheets {

struct Element;

/// The names that formulas can use at one place in a drawing. Numbers, colours and words are all held as text.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values{};
};

/// Works out the formulas in one element's attributes; a bad one is an error at that element.
class Formulas {
public:
    Formulas(const Element& element, const Scope& scope, std::minstd_rand& dice);

    /// Replaces each `{formula}` by its value.
    std::string Fill(std::string_view text) const;
    /// Reads exactly `count` formulas with commas between them.
    std::vector<double> Numbers(std::string_view text, size_t count) const;
    double Number(std::string_view text) const { return Numbers(text, 1).front(); }

private:
    const Element& _element;
    const Scope& _scope;
    std::minstd_rand& _dice;
};

std::string FormatNumber(double number);

} // namespace bake::sheets
