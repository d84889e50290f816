// The record's Windows-1252 strings and the UTF-8 of the screen: nothing read from a record is
// lost on its way back, and text typed by a player never turns into something else.
#include "engine/core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace corvel {
namespace {

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
    for (int byte = 0; byte <= 255; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(original)), original) << "byte " << byte;
    }
    // A few bytes with their characters: the Euro sign and the letters of the 0x80 row, a C1
    // byte that Windows-1252 leaves unassigned, and the Latin-1 half.
    const struct {
        const char* cp1252;
        const char* utf8;
    } known[] = {
        {"\x80", "\u20AC"},
        {"\x8A", "\u0160"},
        {"\x9F", "\u0178"},
        {"\x81", "\xC2\x81"},
        {"\xE9", "\u00E9"},
        {"\xFC", "\u00FC"},
        {"M\xFCnchen", "M\u00FCnchen"},
    };
    for (const auto& k : known) {
        EXPECT_EQ(Cp1252ToUtf8(k.cp1252), k.utf8) << k.utf8;
        EXPECT_EQ(Utf8ToCp1252(k.utf8), k.cp1252) << k.utf8;
    }
}

// The exchange name comes from the set-up dialog as UTF-8 and becomes the start of the exchange
// file's name: a character Windows-1252 lacks, and every byte of malformed UTF-8, becomes one
// '?', so that nothing can turn into a folder separator or end the name early.
TEST(TextEncoding, MalformedOrForeignUtf8BecomesQuestionMarks) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"Wagram\xE2\x80\xA6", "Wagram\x85"},  // a character of the 0x80 row
        {"Kutuzov \u0416", "Kutuzov ?"},       // Cyrillic
        {"\xF0\x9F\x8E\xBA", "?"},             // a character beyond 16 bits
        {"ab\xC3", "ab?"},                     // cut after the lead byte
        {"\xE2\x82z", "??z"},                  // cut in the middle
        {"\x80\xBF", "??"},                    // continuation bytes alone
        {"\xC0\xAF..\xC0\xAF", "??..??"},      // '/' written too long
        {"a\xC0\x80!",
         "a?"
         "?!"},                        // NUL written too long (split: no trigraph)
        {"\xE0\x80\xAF", "???"},       // '/' in three bytes
        {"\xED\xA0\x80", "???"},       // a lone surrogate
        {"\xFE\xFF", "??"},            // bytes UTF-8 never uses
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        const std::string got = Utf8ToCp1252(c.utf8);
        EXPECT_EQ(got, c.cp1252) << c.cp1252;
        EXPECT_EQ(got.find('/'), std::string::npos);
    }
}

}  // namespace
}  // namespace corvel
