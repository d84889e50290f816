// The campaign map's data files, compiled into the program.
#pragma once

#include <string_view>

namespace corvel {

std::string_view MapTerrainText();
std::string_view MapRoadsText();
std::string_view MapRiversText();

}  // namespace corvel
