// Small PNG pictures for the README: a reduced part of the map and a sheet of the counters, the
// latter with sample texts where the program writes them, so the free places can be judged.
#pragma once

#include <QImage>
#include <vector>

#include "tools/assetgen/counters.h"

namespace corvel {

QImage MapSample(const QImage& dryMap);
QImage CounterSheet(const std::vector<NamedPicture>& counters);

}  // namespace corvel
