// The 64 x 64 counters: divisions of every kind, corps and army headquarters, wagon and depot
// markers, and the corps view's counters. Each leaves its text places free: for a division the
// corps at the top left, the strength figures down the right edge and the name along the bottom.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace corvel {

struct NamedPicture {
    std::string path;
    QImage image;
};

// Every counter and marker, with its file path.
std::vector<NamedPicture> DrawAllCounters();

}  // namespace corvel
