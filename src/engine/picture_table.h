#pragma once

// Cuts a board table's text into cells. A table is a header line that numbers the columns (the
// grid writes only each number's last digit), then one line per row that starts with the row's
// number; words are separated by blanks and blank lines are passed over.

#include "engine/picture_error.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvik::picture::detail {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Cuts whitespace-separated words off the front of a line.
constexpr bool nextWord(std::string_view& line, std::string_view& word) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    if (start == line.size()) return false;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end])) ++end;
    word = line.substr(start, end - start);
    line.remove_prefix(end);
    return true;
}

// Cuts lines off the front of a text, passing over blank ones.
constexpr bool nextLine(std::string_view& text, std::string_view& line) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view probe = line, word;
        if (nextWord(probe, word)) return true;
    }
    return false;
}

// A whole word of at most six digits.
constexpr bool readNumber(std::string_view word, int& number) {
    if (word.empty() || word.size() > 6) return false;
    number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

constexpr bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

enum class Header { LastDigit, Number };

template <int Columns, int Rows> struct Words {
    std::array<std::array<std::string_view, Columns>, Rows> cells{};
    Error error;
};

template <int Columns, int Rows>
constexpr Words<Columns, Rows> splitTable(std::string_view text, Table table, Header header) {
    Words<Columns, Rows> out;
    const auto fail = [&](Problem p, int row, int column) {
        out.error = Error{p, table, row, column};
        return out;
    };
    std::string_view line, word;
    if (!nextLine(text, line)) return fail(Problem::BadHeader, -1, 0);
    for (int c = 0; c < Columns; ++c) {
        int shown = 0;
        if (!nextWord(line, word) || !readNumber(word, shown) ||
            shown != (header == Header::LastDigit ? c % 10 : c))
            return fail(Problem::BadHeader, -1, c);
    }
    if (nextWord(line, word)) return fail(Problem::BadHeader, -1, Columns);

    int r = 0;
    for (; nextLine(text, line); ++r) {
        if (r == Rows) return fail(Problem::TooManyRows, Rows, -1);
        int label = 0;
        if (!nextWord(line, word) || !readNumber(word, label) || label != r)
            return fail(Problem::BadRowLabel, r, -1);
        for (int c = 0; c < Columns; ++c) {
            if (!nextWord(line, word)) return fail(Problem::RaggedRow, r, c);
            out.cells[std::size_t(r)][std::size_t(c)] = word;
        }
        if (nextWord(line, word)) return fail(Problem::RaggedRow, r, Columns);
    }
    if (r < Rows) return fail(Problem::TooFewRows, r, -1);
    return out;
}

} // namespace zorvik::picture::detail
