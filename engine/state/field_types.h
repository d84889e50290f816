// Field types of the game record: little-endian integers, dates and short strings with no
// alignment, so that a struct made of them has exactly the byte layout of the saved-game file on
// any compiler and host.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvel {

// An integer of type T stored as sizeof(T) little-endian bytes, alignment 1.
template <typename T>
class LittleEndian {
    static_assert(std::is_integral_v<T>);

  public:
    LittleEndian() = default;
    constexpr LittleEndian(T value) { Set(value); }  // NOLINT: converts like the plain integer

    constexpr operator T() const { return Get(); }  // NOLINT

    constexpr T Get() const {
        using U = std::make_unsigned_t<T>;
        U value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<U>(U{bytes_[i]} << (8 * i));
        return static_cast<T>(value);
    }
    constexpr void Set(T value) {
        using U = std::make_unsigned_t<T>;
        const U bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    constexpr LittleEndian& operator=(T value) {
        Set(value);
        return *this;
    }
    // Arithmetic wraps at the field's width, as the stored field does.
    constexpr LittleEndian& operator+=(T delta) { return *this = static_cast<T>(Get() + delta); }
    constexpr LittleEndian& operator-=(T delta) { return *this = static_cast<T>(Get() - delta); }
    constexpr LittleEndian& operator++() { return *this += T{1}; }
    constexpr LittleEndian& operator--() { return *this -= T{1}; }

  private:
    std::uint8_t bytes_[sizeof(T)];
};

using U8 = std::uint8_t;
using I8 = std::int8_t;
using U16 = LittleEndian<std::uint16_t>;
using I16 = LittleEndian<std::int16_t>;
using I32 = LittleEndian<std::int32_t>;
static_assert(sizeof(U16) == 2 && alignof(U16) == 1 && sizeof(I32) == 4 && alignof(I32) == 1);

// Year, month, day; copied as one four-byte stamp where records time-stamp themselves.
struct Date {
    U16 Year;
    U8 Month;
    U8 Day;

    friend constexpr bool operator==(const Date& a, const Date& b) {
        return a.Year.Get() == b.Year.Get() && a.Month == b.Month && a.Day == b.Day;
    }
    // Ordering by year, then month, then day.
    constexpr int Compare(const Date& other) const {
        if (Year.Get() != other.Year.Get()) return Year.Get() < other.Year.Get() ? -1 : 1;
        if (Month != other.Month) return Month < other.Month ? -1 : 1;
        if (Day != other.Day) return Day < other.Day ? -1 : 1;
        return 0;
    }
};
static_assert(sizeof(Date) == 4);

constexpr Date MakeDate(int year, int month, int day) {
    Date date{};
    date.Year = static_cast<std::uint16_t>(year);
    date.Month = static_cast<std::uint8_t>(month);
    date.Day = static_cast<std::uint8_t>(day);
    return date;
}

// A short string: a length byte and up to N 8-bit (Windows-1252) characters.
template <std::size_t N>
struct PStr {
    static_assert(N >= 1 && N <= 255);
    static constexpr std::size_t kCapacity = N;

    U8 Length;
    char Text[N];

    // The stored text; a length byte above the capacity (a damaged file) reads as the whole field.
    std::string_view View() const { return {Text, std::min<std::size_t>(Length, N)}; }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return Length == 0; }
    bool LengthValid() const { return Length <= N; }

    // Stores text cut to the capacity; bytes past the length are cleared so that equal games
    // give equal files.
    void Set(std::string_view text) {
        const std::size_t count = std::min(text.size(), N);
        Length = static_cast<U8>(count);
        std::fill(std::begin(Text), std::end(Text), '\0');
        std::copy_n(text.data(), count, Text);
    }
    void Clear() { Set({}); }
};
static_assert(sizeof(PStr<79>) == 80 && alignof(PStr<79>) == 1);

// A fixed array addressed by its documented 1-based index. An index outside 1..N reads a zero
// element and writes nowhere, so a damaged value can never reach outside the record.
template <typename T, std::size_t N>
struct OneBased {
    T Items[N];

    T& operator[](std::size_t index) {
        if (index >= 1 && index <= N) return Items[index - 1];
        scratch_ = T{};
        return scratch_;
    }
    const T& operator[](std::size_t index) const {
        if (index >= 1 && index <= N) return Items[index - 1];
        scratch_ = T{};
        return scratch_;
    }
    static constexpr std::size_t size() { return N; }

  private:
    // Not part of the layout: static, so sizeof(OneBased) == N * sizeof(T).
    static inline thread_local T scratch_{};
};

}  // namespace corvel
