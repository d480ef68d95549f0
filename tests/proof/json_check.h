/*
 * Walks a cursor once over the text by recursive descent, without building a tree. The first
 * character of a value selects the branch, and objects and arrays come back to value() through
 * sequence(). The methods share at_, which moves forward and is not restored on failure, so a
 * false result has to end the whole check.
 */
#pragma once

// A strict JSON syntax check, enough to know that a dump reads back anywhere.

#include <cctype>
#include <string_view>

namespace zorvik::proof::test {

class JsonCheck {
public:
    // One value must use up the text apart from trailing blanks, which is why a second brace after
    // a complete object is refused.
    static bool valid(std::string_view text) {
        JsonCheck c(text);
        return c.value() && (c.skipBlanks(), c.at_ == text.size());
    }

private:
    explicit JsonCheck(std::string_view text)
        : text_(text) {}

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Tests the character right at the cursor, unlike take(), which skips blanks first. number()
    // relies on this to refuse "- 1".
    bool here(char c) {
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    bool take(char c) { return skipBlanks(), here(c); }
    // Compares a prefix and does not look at what follows; a leftover letter fails later, where a
    // comma, a closing bracket or the end is expected.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    bool digits() {
        const std::size_t from = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        return at_ > from;
    }
    bool number() {
        here('-');
        // A leading zero must stand alone: in 01 the zero is taken, then the digit after it
        // refuses the number.
        if (word("0")) {
            if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                return false;
        } else if (!digits()) {
            return false;
        }
        if (here('.') && !digits()) return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        return true;
    }
    bool string() {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            // Unsigned, because as a negative char a UTF-8 byte such as C3 would count as below
            // 0x20 and be refused as a control character.
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            if (e == 'u') {
                for (int i = 0; i < 4; ++i)
                    if (at_ >= text_.size() ||
                        !std::isxdigit(static_cast<unsigned char>(text_[at_++])))
                        return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    // An empty list is accepted before the first item. After a comma another item is required, so
    // {"a":1,} fails when string() meets the brace.
    template <class Item> bool sequence(char open, char close, Item item) {
        if (!take(open)) return false;
        if (take(close)) return true;
        do {
            if (!item()) return false;
        } while (take(','));
        return take(close);
    }
    bool value() {
        skipBlanks();
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
        case '{':
            return sequence('{', '}', [&] { return string() && take(':') && value(); });
        case '[':
            return sequence('[', ']', [&] { return value(); });
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace zorvik::proof::test
