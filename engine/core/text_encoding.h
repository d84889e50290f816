// The record's strings are 8-bit Windows-1252; the screen and JSON speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace corvel {

std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?', and so does every byte that is not part
// of a well-formed UTF-8 character.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace corvel
