// Outside text in messages: what shows as it is and what is escaped.

#include <gtest/gtest.h>

#include "engine/core/printable.h"

namespace {

TEST(Printable, EscapesWhatWouldNotShowAndKeepsUtf8Text) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {std::string("wait\0 1", 7), "wait\\x00 1"},
        {"a\tb\nc\rd\x1b[2J\x7f", "a\\tb\\nc\\rd\\x1b[2J\\x7f"},
        {"Blümchen 🌼", "Blümchen 🌼"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3(", "\\xc3("},                  // a lead byte without its follower
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a UTF-16 surrogate is not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong slash
    };
    for (const auto& c : cases) EXPECT_EQ(engine::printable(c.in), c.out) << c.in;
    EXPECT_EQ(engine::printable(std::string(300, 'x'), 4), "xxxx…");
}

}  // namespace
