#include "engine/assets/internal/GeneratedJson.h"

#include <algorithm>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace engine {
namespace {

constexpr size_t kDeepestNesting = 100;
/// Up to this many keys, a map is checked for a repeated one pair by pair.
constexpr size_t kKeysComparedInPairs = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A strict reader of JSON text: what the build writes is always well formed, so anything else is a damaged file.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : _text(text), _file(file), _written(Node::At(file, 0)) {}

    Node Read() {
        SkipSpace();
        ReadValue();
        SkipSpace();
        if (_at != _text.size()) Fail("text after the end of the document");
        return _stack.front();
    }

private:
    /// A list or map whose end has not been met yet: its items, a map's keys and values alternating, are the top of
    /// the stack from `first` on.
    struct Collection {
        bool isMap = false;
        size_t first = 0;
    };

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(_file, fmt::format("unreadable at byte {}: {}", _at, problem));
    }

    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    void Expect(char c) {
        if (Peek() != c) Fail(fmt::format("expected '{}'", c));
        ++_at;
    }

    void ReadValue() {
        const char c = Peek();
        if (c == '{' || c == '[') return ReadCollection(c == '{');
        if (_open.size() == kDeepestNesting) Fail("nested too deeply");
        if (c == '"') return Push(Shared(ReadString()));
        if (c == '-' || IsDigit(c)) return Push(Shared(ReadNumber()));
        for (const std::string_view word : {"true", "false"}) {
            if (_text.substr(_at, word.size()) == word) {
                _at += word.size();
                return Push(Shared(word));
            }
        }
        if (_text.substr(_at, 4) == "null") {
            _at += 4;
            return Push(_written);
        }
        Fail(_at == _text.size() ? "unexpected end of the text" : "expected a value");
    }

    void ReadCollection(bool isMap) {
        if (_open.size() == kDeepestNesting) Fail("nested too deeply");
        ++_at;
        _open.push_back({.isMap = isMap, .first = _stack.size()});
        const char end = isMap ? '}' : ']';
        SkipSpace();
        if (Peek() == end) {
            ++_at;
        } else {
            for (;;) {
                if (isMap) {
                    if (Peek() != '"') Fail("expected a key");
                    Push(Shared(ReadString()));
                    SkipSpace();
                    Expect(':');
                    SkipSpace();
                }
                ReadValue();
                SkipSpace();
                if (Peek() == end) {
                    ++_at;
                    break;
                }
                Expect(',');
                SkipSpace();
            }
        }
        Close();
    }

    void Close() {
        const Collection open = _open.back();
        _open.pop_back();
        const auto first = _stack.begin() + static_cast<std::ptrdiff_t>(open.first);
        Node made;
        if (open.isMap) {
            std::vector<NodeEntry> entries;
            entries.reserve((_stack.size() - open.first) / 2);
            for (auto key = first; key != _stack.end(); key += 2)
                entries.push_back({std::move(key[0]), std::move(key[1])});
            RequireOnce(entries);
            made = _written.WithEntries(std::move(entries));
        } else {
            made = _written.WithItems({std::move_iterator(first), std::move_iterator(_stack.end())});
        }
        _stack.erase(first, _stack.end());
        Push(std::move(made));
    }

    void Push(Node node) { _stack.push_back(std::move(node)); }

    /// The one node of the file with this text.
    const Node& Shared(std::string_view text) {
        auto known = _scalars.find(text);
        if (known == _scalars.end()) known = _scalars.emplace(text, _written.WithText(std::string(text))).first;
        return known->second;
    }

    /// Without its quotes. Refers to the text itself unless it has escapes.
    std::string_view ReadString() {
        ++_at;
        const size_t start = _at;
        for (;;) {
            const auto c = StringCharacter();
            if (c == '"') return _text.substr(start, _at++ - start);
            if (c == '\\') return ReadEscapedString(start);
            SkipCharacter(c);
        }
    }

    /// The rest of a string from its first escape on, with what came before it from `start`.
    std::string_view ReadEscapedString(size_t start) {
        _unescaped.assign(_text.substr(start, _at - start));
        for (;;) {
            const auto c = StringCharacter();
            if (c == '"') {
                ++_at;
                return _unescaped;
            }
            if (c == '\\') {
                ReadEscape();
            } else {
                const size_t from = _at;
                SkipCharacter(c);
                _unescaped.append(_text.substr(from, _at - from));
            }
        }
    }

    /// The next byte inside a string, which must be there and must not be a control character.
    unsigned char StringCharacter() const {
        if (_at == _text.size()) Fail("unexpected end of the text in a string");
        const auto c = static_cast<unsigned char>(_text[_at]);
        if (c < 0x20) Fail("a control character in a string");
        return c;
    }

    /// Past a character other than an escape, whose first byte is `lead`.
    void SkipCharacter(unsigned char lead) {
        if (lead < 0x80) {
            ++_at;
        } else {
            SkipUtf8();
        }
    }

    void ReadEscape() {
        constexpr std::string_view kEscapes = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        ++_at;
        if (const size_t simple = kEscapes.find(Peek()); simple != std::string_view::npos) {
            _unescaped.push_back(kMeanings[simple]);
            ++_at;
            return;
        }
        if (Peek() != 'u') Fail("an unknown escape in a string");
        ++_at;
        char32_t code = ReadHex4();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("a lone low surrogate in a string");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (_text.substr(_at, 2) != "\\u") Fail("a lone high surrogate in a string");
            _at += 2;
            const char32_t low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a lone high surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        _unescaped.append(EncodeUtf8(std::u32string_view(&code, 1)));
    }

    char32_t ReadHex4() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const int digit = HexDigit(Peek());
            if (digit < 0) Fail("expected four hexadecimal digits");
            code = code * 16 + static_cast<char32_t>(digit);
        }
        return code;
    }

    /// One well-formed UTF-8 sequence of two to four bytes.
    void SkipUtf8() {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        const int length = lead < 0xC2 ? 0 : lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : lead <= 0xF4 ? 4 : 0;
        if (length == 0 || _at + length > _text.size()) Fail("malformed UTF-8 in a string");
        // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
        const auto second = static_cast<unsigned char>(_text[_at + 1]);
        const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (second < lowest || second > highest) Fail("malformed UTF-8 in a string");
        for (int i = 2; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_text[_at + i]);
            if (next < 0x80 || next > 0xBF) Fail("malformed UTF-8 in a string");
        }
        _at += length;
    }

    /// As written, since that is how a number's node reads; but a negative zero integer reads as 0.
    std::string_view ReadNumber() {
        const size_t start = _at;
        if (Peek() == '-') ++_at;
        const auto digits = [&] {
            const size_t from = _at;
            while (IsDigit(Peek())) ++_at;
            if (_at == from) Fail("expected a digit");
        };
        const bool isZero = Peek() == '0';
        if (isZero) {
            ++_at;
        } else {
            digits();
        }
        bool isInteger = true;
        if (Peek() == '.') {
            ++_at;
            digits();
            isInteger = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            if (Peek() == '+' || Peek() == '-') ++_at;
            digits();
            isInteger = false;
        }
        const std::string_view number = _text.substr(start, _at - start);
        return isInteger && number == "-0" ? "0" : number;
    }

    static void RequireOnce(const std::vector<NodeEntry>& entries) {
        const auto fail = [](const Node& key) { key.Fail(fmt::format("'{}' is given twice", key.Text())); };
        if (entries.size() <= kKeysComparedInPairs) {
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                const auto isSame = [&](const NodeEntry& other) { return other.Name() == entry->Name(); };
                if (std::any_of(entries.begin(), entry, isSame)) fail(entry->key);
            }
            return;
        }
        std::vector<std::string_view> names;
        names.reserve(entries.size());
        for (const NodeEntry& entry : entries) names.emplace_back(entry.Name());
        std::ranges::sort(names);
        if (const auto repeated = std::ranges::adjacent_find(names); repeated != names.end()) {
            fail(std::ranges::find(entries, *repeated, &NodeEntry::Name)->key);
        }
    }

    /// What only the parse needs is kept apart from the nodes, which may live long, so that it leaves no holes among
    /// them for longer-lived memory to fill, and the pages of a file's nodes are handed back whole when they go.
    std::pmr::monotonic_buffer_resource _scratch;
    std::string_view _text;
    std::string_view _file;
    size_t _at = 0;
    /// Where every node of the file counts as written; it is also the file's one null.
    Node _written;
    std::pmr::vector<Collection> _open{&_scratch};
    std::pmr::vector<Node> _stack{&_scratch};
    std::pmr::string _unescaped{&_scratch};
    std::pmr::unordered_map<std::pmr::string, Node, StringHash, std::equal_to<>> _scalars{&_scratch};
};

} // namespace

Node ParseGeneratedJson(std::string_view text, std::string_view file) {
    return Reader(text, file).Read();
}

} // namespace engine
