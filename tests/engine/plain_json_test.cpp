// The quick JSON reader gives what jansson gives, or refuses the text.

#include "engine/core/plain_json.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/files.h"

namespace {

using engine::PlainJson;
using Type = PlainJson::Type;

/// Where the two trees differ, or "" when they are the same (values bit for bit, keys in order).
std::string difference(const PlainJson& plain, const PlainJson::Value* v, json_t* j, const std::string& at = "top") {
    switch (json_typeof(j)) {
        case JSON_NULL: return v->type == Type::Null ? "" : at + ": not null";
        case JSON_TRUE: return v->type == Type::True ? "" : at + ": not true";
        case JSON_FALSE: return v->type == Type::False ? "" : at + ": not false";
        case JSON_INTEGER:
        case JSON_REAL: {
            const double want = json_number_value(j);
            if (v->type != Type::Number) return at + ": not a number";
            return std::memcmp(&want, &v->number, sizeof want) == 0
                       ? ""
                       : at + ": " + std::to_string(v->number) + " instead of " + std::to_string(want);
        }
        case JSON_STRING:
            return v->type == Type::String && v->text == std::string_view(json_string_value(j), json_string_length(j))
                       ? ""
                       : at + ": another string";
        case JSON_ARRAY:
            if (v->type != Type::Array || v->count != json_array_size(j)) return at + ": another array";
            for (size_t i = 0; i < v->count; ++i)
                if (std::string d = difference(plain, plain.at(v, i), json_array_get(j, i), at + "[" + std::to_string(i) + "]");
                    !d.empty())
                    return d;
            return "";
        case JSON_OBJECT: {
            if (v->type != Type::Object || v->count != json_object_size(j)) return at + ": another object";
            size_t i = 0;
            const char* key;
            json_t* value;
            json_object_foreach(j, key, value) {
                if (plain.keyAt(v, i) != key) return at + ": key " + std::to_string(i) + " is not " + key;
                if (plain.get(v, key) == nullptr) return at + ": " + key + " not found";
                if (std::string d = difference(plain, plain.get(v, key), value, at + "/" + key); !d.empty()) return d;
                ++i;
            }
            return plain.get(v, "no such key") ? at + ": a key that is not there found" : "";
        }
    }
    return at + ": unknown type";
}

void expectSameAsJansson(const std::string& text) {
    PlainJson plain;
    ASSERT_TRUE(plain.parse(text)) << "refused";
    json_error_t err;
    json_t* j = json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &err);
    ASSERT_NE(j, nullptr) << err.text;
    EXPECT_EQ(difference(plain, plain.root(), j), "");
    json_decref(j);
}

TEST(PlainJson, ReadsWhatJanssonReads) {
    const char* texts[] = {
        R"({})",
        " \t\r\n{ \"a\" : [ ] , \"b\":{}}\n ",
        R"({"kind": "sprite", "name": "kitty_1", "pos": [480, 320.5], "visible": false, "tag": null, "on": true})",
        // Whole numbers are integers to jansson, made doubles: "-0" is +0, unlike "-0.0".
        R"({"n": [0, -0, -0.0, 7, -12, 123456789012345678, -123456789012345678]})",
        R"({"n": [0.1, 1e5, 1E+2, -1.5e-3, 2.5E-0, 1e308, 4.9e-324, 0.30000000000000004, 123.456e-7]})",
        R"({"deep": [[[[{"a": [[], {}]}]]]], "": "empty key", "s": "~!@#$%^&*()_+{}|:<>?`-=[];',./ )" "\x7f\"}",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        expectSameAsJansson(t);
    }
}

TEST(PlainJson, RefusesWhatIsNotPlainJson) {
    const std::string deep = "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}";
    using namespace std::string_literals;
    const std::string texts[] = {
        "", "   ", "[1, 2]", "\"text\"", "1",                               // not an object on top
        R"({"a": "line\nbreak"})", R"({"a\u0041": 1})", "{\"a\": \"caf\xc3\xa9\"}",   // escapes, UTF-8
        "{\"a\": \"tab\there\"}", "{\"a\": \"nul\0\"}"s,                    // control bytes
        R"({"a": 1, "a": 2})",                                           // a key twice
        R"({"a": 01})", R"({"a": 1.})", R"({"a": .5})", R"({"a": -})", R"({"a": +1})", R"({"a": 1e})",
        R"({"a": 1e999})", R"({"a": 1234567890123456789})",             // out of range, too long
        R"({"a": 1,})", R"({"a" 1})", R"({"a": [1,]})", R"({a: 1})", R"({"a": tru})", R"({"a": truex})",
        R"({"a": 1} x)", R"({"a": 1}{})", R"({"a": 1)", R"({"a": "open)",
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        PlainJson plain;
        EXPECT_FALSE(plain.parse(t));
        EXPECT_EQ(plain.root(), nullptr);
    }
    PlainJson plain;
    EXPECT_FALSE(plain.parse(deep)) << "deeper than the quick reader goes";
    // A key twice among many, where the check sorts.
    std::string many = "{";
    for (int i = 0; i < 100; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    EXPECT_TRUE(plain.parse(many + "\"last\": 0}"));
    EXPECT_FALSE(plain.parse(many + "\"k42\": 0}"));
}

TEST(PlainJson, EveryShippedLayoutIsPlainAndReadsAsJanssonReadsIt) {
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(VM_ASSET_DIR)) {
        if (e.path().extension() != ".csb") continue;
        SCOPED_TRACE(e.path().string());
        expectSameAsJansson(testing_support::readFile(e.path()));
        ++files;
    }
    EXPECT_GT(files, 20);
}

}  // namespace
