// Composes a scenario's tables out of shared ones at compile time: shared parts joined in order, or
// a copy of a shared table with a few rows changed. The results are constant arrays, so a variant
// still hands the builder plain data, and a change that names a row the table lacks stops the build
// instead of going unnoticed.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace corvel {

// The rows of all parts, one after the other.
template <typename Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> Joined(const Row (&... parts)[N]) {
    std::array<Row, (N + ...)> rows{};
    auto out = rows.begin();
    ((out = std::copy(std::begin(parts), std::end(parts), out)), ...);
    return rows;
}

// A copy of `base` after `change` has edited it (change receives the copy).
template <typename Row, std::size_t N, typename Change>
constexpr std::array<Row, N> WithChanges(const std::array<Row, N>& base, Change change) {
    std::array<Row, N> rows = base;
    change(rows);
    return rows;
}

template <typename Row, std::size_t N, typename Change>
constexpr std::array<Row, N> WithChanges(const Row (&base)[N], Change change) {
    return WithChanges(std::to_array(base), change);
}

// The row of a 1-based number (a commander, corps ... as the tables count them).
template <typename Row, std::size_t N>
constexpr Row& Numbered(std::array<Row, N>& rows, int number) {
    if (number < 1 || number > static_cast<int>(N)) throw std::out_of_range("no such row");
    return rows[static_cast<std::size_t>(number - 1)];
}

// The row of the given name; division names are unique within a scenario.
template <typename Row, std::size_t N>
constexpr Row& Named(std::array<Row, N>& rows, std::string_view name) {
    for (Row& row : rows) {
        if (row.name == name) return row;
    }
    throw std::out_of_range("no row of that name");
}

}  // namespace corvel
