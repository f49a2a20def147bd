#pragma once

// The small expression language in which the bond tables give their
// coordinates and lengths: a sum ("+") of terms, each "0", a symbol, or a
// whole factor times a symbol ("3*HJ"), with blanks anywhere between.
// Symbols: L LJ H HJ B J K T3 T3/3. Terms are added left to right.
//
// The parser is constexpr so that every table checks its own texts when the
// program is built: a typo in a table is a compile error, never a failure a
// user meets.

#include <optional>
#include <string_view>

namespace quiltmark {

enum class BrickSymbol { L, LJ, H, HJ, B, J, K, T3, T3Third };

namespace brick_expression_detail {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// The symbol at `pos`, longest name first ("T3/3" before "T3", "LJ" before
// "L"); a name followed by a letter or digit is no symbol ("LJJ").
constexpr std::optional<BrickSymbol> ReadSymbol(std::string_view text, std::size_t& pos) {
    struct Name {
        std::string_view text;
        BrickSymbol symbol;
    };
    constexpr Name kNames[] = {
        {"T3/3", BrickSymbol::T3Third}, {"T3", BrickSymbol::T3}, {"LJ", BrickSymbol::LJ},
        {"HJ", BrickSymbol::HJ},        {"L", BrickSymbol::L},   {"H", BrickSymbol::H},
        {"B", BrickSymbol::B},          {"J", BrickSymbol::J},   {"K", BrickSymbol::K},
    };
    const std::string_view rest = text.substr(pos);
    for (const Name& name : kNames) {
        if (!rest.starts_with(name.text))
            continue;
        const std::size_t end = name.text.size();
        if (end < rest.size() && IsAlnum(rest[end]))
            continue;
        pos += end;
        return name.symbol;
    }
    return std::nullopt;
}

template <typename Value>
constexpr std::optional<double> ReadTerm(std::string_view text, std::size_t& pos, const Value& value) {
    SkipBlanks(text, pos);
    if (pos < text.size() && IsDigit(text[pos])) {
        int factor = 0;
        while (pos < text.size() && IsDigit(text[pos]))
            factor = factor * 10 + (text[pos++] - '0');
        SkipBlanks(text, pos);
        if (pos >= text.size() || text[pos] != '*') {
            if (factor == 0)
                return 0.0;
            return std::nullopt;  // a bare number other than 0
        }
        ++pos;
        SkipBlanks(text, pos);
        const std::optional<BrickSymbol> symbol = ReadSymbol(text, pos);
        if (!symbol)
            return std::nullopt;
        return factor * value(*symbol);
    }
    const std::optional<BrickSymbol> symbol = ReadSymbol(text, pos);
    if (!symbol)
        return std::nullopt;
    return value(*symbol);
}

}  // namespace brick_expression_detail

// The value of `text`, with `value(symbol)` giving each symbol's value;
// nothing when the text is not an expression of the language.
template <typename Value>
constexpr std::optional<double> ParseBrickExpression(std::string_view text, const Value& value) {
    using namespace brick_expression_detail;
    std::size_t pos = 0;
    std::optional<double> sum = ReadTerm(text, pos, value);
    if (!sum)
        return std::nullopt;
    for (;;) {
        SkipBlanks(text, pos);
        if (pos == text.size())
            return sum;
        if (text[pos] != '+')
            return std::nullopt;
        ++pos;
        const std::optional<double> term = ReadTerm(text, pos, value);
        if (!term)
            return std::nullopt;
        *sum += *term;
    }
}

constexpr bool IsBrickExpression(std::string_view text) {
    return ParseBrickExpression(text, [](BrickSymbol) { return 1.0; }).has_value();
}

}  // namespace quiltmark
