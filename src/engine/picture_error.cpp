/*
 * Turns an Error from the board reader into one line of text. The place comes first, then a colon
 * and the complaint; both are built from the Error's fields alone, so nothing is kept between
 * calls. A position left at its -1 default drops out of the place, which lets one routine serve
 * errors about a cell, a list entry or the whole board.
 */
#include "engine/picture_error.h"

namespace zorvik::picture {

namespace {

const char* tableName(Table t) {
    switch (t) {
    case Table::Grid:
        return "grid";
    case Table::IndexMap:
        return "index map";
    case Table::Placements:
        return "placements";
    case Table::Sizes:
        return "sizes";
    case Table::None:
        break;
    }
    return "board";
}

// Adds the parts from coarse to fine. Positions stay counted from 0 as in the Error, so a wrong
// third number in the grid's header gives "grid, header, column 2".
std::string where(const Error& e) {
    std::string s = tableName(e.table);
    if (e.entry >= 0) s += ", entry " + std::to_string(e.entry);
    const bool tableText = e.table == Table::Grid || e.table == Table::IndexMap;
    // A header error carries row -1, so without this branch the text would name a column but no
    // line.
    if (tableText && e.problem == Problem::BadHeader)
        s += ", header";
    else if (e.row >= 0)
        s += ", row " + std::to_string(e.row);
    if (e.column >= 0) s += ", column " + std::to_string(e.column);
    return s;
}

std::string member(const Error& e) {
    return "member " + std::to_string(e.index);
}

std::string mark(const Error& e) {
    // Starting from a std::string makes + join text; a bare literal plus a char would move the
    // pointer instead.
    return std::string("'") + e.mark + "'";
}

std::string what(const Error& e) {
    switch (e.problem) {
    case Problem::None:
        return "reads cleanly";
    case Problem::BadHeader:
        return "the header does not number the columns 0, 1, 2, ...";
    case Problem::BadRowLabel:
        return "the row does not start with its own number";
    case Problem::TooFewRows:
        return "the table ends before the board's last row";
    case Problem::TooManyRows:
        return "the table goes on after the board's last row";
    case Problem::RaggedRow:
        return "the row has fewer or more cells than the board has columns";
    case Problem::WideCell:
        return "a grid cell holds more than one character";
    case Problem::UnknownCharacter:
        return mark(e) + " is not in the legend";
    case Problem::NotAnIndex:
        return "neither '.', a number, nor a number and '+'";
    case Problem::IndexOutOfRange:
        return member(e) + " is beyond the array";
    case Problem::BackwardRange:
        return "the range from " + member(e) + " runs backwards";
    case Problem::DuplicateIndex:
        return member(e) + " is given twice";
    case Problem::MissingIndex:
        return member(e) + " stands nowhere";
    case Problem::IndexOffItsMark:
        return member(e) + " stands on a cell the grid marks " + mark(e);
    case Problem::UnnumberedMark:
        return "the grid marks the cell " + mark(e) + " but no member stands on it";
    case Problem::StackNotListed:
        return "the cell is marked '+' but no placement puts a second member on it";
    case Problem::StackNotMarked:
        return member(e) + " is placed on a cell the index map does not mark with '+'";
    case Problem::LowestNotShown:
        return member(e) + " is placed below the member the index map shows on its cell";
    case Problem::MissingMark:
        return "the grid shows no " + mark(e);
    case Problem::RepeatedMark:
        return "the grid shows " + mark(e) + " once too often";
    }
    // Reached only by a value outside the enum, as each enumerator has its case; with no default
    // label, compiler warnings can catch a new one that lacks wording.
    return "unknown problem";
}

} // namespace

std::string describe(const Error& error) {
    return where(error) + ": " + what(error);
}

} // namespace zorvik::picture
