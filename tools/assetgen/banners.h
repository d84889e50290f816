// The town banners, 149 x 51: each town's name on a French and on an Austrian ribbon.
#pragma once

#include <QImage>
#include <string_view>

namespace corvel {

// The town's name as the banners show it, by city index 1..52.
std::string_view BannerTownText(int city);

QImage DrawBanner(std::string_view name, bool french);

}  // namespace corvel
