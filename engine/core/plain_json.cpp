#include "engine/core/plain_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Far deeper than a layout; the full parser answers for anything deeper.
constexpr int kMaxDepth = 256;
// Objects larger than this are checked for a repeated key by sorting, not pair by pair.
constexpr size_t kPairwiseKeys = 32;

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

class PlainJson::Parser {
public:
    Parser(PlainJson& out, std::string_view text) : out_(out), p_(text.data()), end_(text.data() + text.size()) {}

    bool document() {
        skipSpace();
        if (p_ == end_ || *p_ != '{') return false;
        if (!value(0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    void skipSpace() {
        while (p_ != end_ && isSpace(*p_)) ++p_;
    }

    uint32_t add(Type type) {
        out_.values_.push_back({type, 0, 0, 0, {}});
        return uint32_t(out_.values_.size() - 1);
    }

    bool value(int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(depth + 1);
            case '[': return array(depth + 1);
            case '"': {
                std::string_view s;
                if (!string(s)) return false;
                out_.values_[add(Type::String)].text = s;
                return true;
            }
            case 't': return literal("true", Type::True);
            case 'f': return literal("false", Type::False);
            case 'n': return literal("null", Type::Null);
            default: return number();
        }
    }

    bool literal(std::string_view word, Type type) {
        if (size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        add(type);
        return true;
    }

    // Printable ASCII only: an escape or any other byte is for the full parser.
    bool string(std::string_view& s) {
        const char* start = ++p_;
        while (p_ != end_ && *p_ != '"') {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
            ++p_;
        }
        if (p_ == end_) return false;
        s = std::string_view(start, size_t(p_ - start));
        ++p_;
        return true;
    }

    // JSON's grammar. A whole number is read exactly as an integer and then made a double, as the
    // full parser gives it (so "-0" is 0); one too long for that is left to the full parser.
    bool number() {
        const char* start = p_;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_ || !isDigit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
            if (p_ != end_ && isDigit(*p_)) return false;
        } else {
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        bool real = false;
        if (p_ != end_ && *p_ == '.') {
            real = true;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            real = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        double v = 0;
        if (real) {
#ifdef __EMSCRIPTEN__
            // No floating-point from_chars in the browser's C++ library; the text is a JSON number.
            const std::string text(start, p_);
            char* stop = nullptr;
            v = std::strtod(text.c_str(), &stop);
            if (stop != text.c_str() + text.size() || !std::isfinite(v)) return false;
#else
            const auto [ptr, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || ptr != p_ || !std::isfinite(v)) return false;
#endif
        } else {
            const bool negative = *start == '-';
            const char* digits = start + (negative ? 1 : 0);
            if (p_ - digits > 18) return false;
            int64_t n = 0;
            for (const char* d = digits; d != p_; ++d) n = n * 10 + (*d - '0');
            v = double(negative ? -n : n);
        }
        out_.values_[add(Type::Number)].number = v;
        return true;
    }

    bool array(int depth) {
        if (depth > kMaxDepth) return false;
        const uint32_t self = add(Type::Array);
        const size_t base = elementStack_.size();
        ++p_;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                elementStack_.push_back(uint32_t(out_.values_.size()));
                if (!value(depth)) return false;
                skipSpace();
                if (p_ == end_) return false;
                if (*p_ == ']') {
                    ++p_;
                    break;
                }
                if (*p_ != ',') return false;
                ++p_;
            }
        }
        Value& v = out_.values_[self];
        v.first = uint32_t(out_.elements_.size());
        v.count = uint32_t(elementStack_.size() - base);
        out_.elements_.insert(out_.elements_.end(), elementStack_.begin() + long(base), elementStack_.end());
        elementStack_.resize(base);
        return true;
    }

    bool object(int depth) {
        if (depth > kMaxDepth) return false;
        const uint32_t self = add(Type::Object);
        const size_t base = memberStack_.size();
        ++p_;
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                skipSpace();
                std::string_view key;
                if (p_ == end_ || *p_ != '"' || !string(key)) return false;
                skipSpace();
                if (p_ == end_ || *p_ != ':') return false;
                ++p_;
                memberStack_.push_back({key, uint32_t(out_.values_.size())});
                if (!value(depth)) return false;
                skipSpace();
                if (p_ == end_) return false;
                if (*p_ == '}') {
                    ++p_;
                    break;
                }
                if (*p_ != ',') return false;
                ++p_;
            }
        }
        if (repeatsAKey(base)) return false;
        Value& v = out_.values_[self];
        v.first = uint32_t(out_.members_.size());
        v.count = uint32_t(memberStack_.size() - base);
        out_.members_.insert(out_.members_.end(), memberStack_.begin() + long(base), memberStack_.end());
        memberStack_.resize(base);
        return true;
    }

    bool repeatsAKey(size_t base) {
        const size_t n = memberStack_.size() - base;
        if (n <= kPairwiseKeys) {
            for (size_t i = base; i < memberStack_.size(); ++i)
                for (size_t j = i + 1; j < memberStack_.size(); ++j)
                    if (memberStack_[i].key == memberStack_[j].key) return true;
            return false;
        }
        keys_.clear();
        for (size_t i = base; i < memberStack_.size(); ++i) keys_.push_back(memberStack_[i].key);
        std::sort(keys_.begin(), keys_.end());
        return std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end();
    }

    PlainJson& out_;
    const char* p_;
    const char* end_;
    std::vector<uint32_t> elementStack_;
    std::vector<Member> memberStack_;
    std::vector<std::string_view> keys_;
};

bool PlainJson::parse(std::string_view text) {
    values_.clear();
    elements_.clear();
    members_.clear();
    values_.reserve(text.size() / 8 + 1);
    if (Parser(*this, text).document()) return true;
    values_.clear();
    elements_.clear();
    members_.clear();
    return false;
}

const PlainJson::Value* PlainJson::get(const Value* object, std::string_view key) const {
    if (object->type != Type::Object) return nullptr;
    for (uint32_t i = 0; i < object->count; ++i) {
        const Member& m = members_[object->first + i];
        if (m.key == key) return &values_[m.value];
    }
    return nullptr;
}

}  // namespace engine
