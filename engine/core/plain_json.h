#pragma once
// A quick JSON reader for plain documents, for files read at every start (layouts).

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The tree of a JSON text whose top is an object and whose strings are printable ASCII without
/// escapes, read in one pass with no allocation per value. Every other text is refused (even a
/// valid one, e.g. with "\n" in a string): the caller then reads it with the full parser, which
/// also words the errors. Where both accept a text they give the same values, the members of an
/// object in the order written; a key written twice is refused.
class PlainJson {
public:
    enum class Type : uint8_t { Null, False, True, Number, String, Array, Object };
    struct Value {
        Type type = Type::Null;
        uint32_t first = 0, count = 0;   // array, object: its items
        double number = 0;
        std::string_view text;           // string: points into the text read
    };

    /// False when the text is not plain JSON. The text must outlive the tree.
    bool parse(std::string_view text);

    const Value* root() const { return values_.empty() ? nullptr : &values_[0]; }
    /// The member named key of an object, or nullptr.
    const Value* get(const Value* object, std::string_view key) const;
    /// An array's item.
    const Value* at(const Value* array, size_t i) const { return &values_[elements_[array->first + i]]; }
    /// An object's i-th member, in the order written.
    std::string_view keyAt(const Value* object, size_t i) const { return members_[object->first + i].key; }

private:
    struct Member {
        std::string_view key;
        uint32_t value;
    };
    class Parser;

    std::vector<Value> values_;
    std::vector<uint32_t> elements_;
    std::vector<Member> members_;
};

}  // namespace engine
