/*
 * Maps password slot numbers 1..10 onto ten scattered U16 fields through a table of member
 * pointers; Password and SetPassword go only through PasswordChar, so the layout is known in one
 * place.
 */
#include "side_record.h"

#include <cctype>

namespace corvel {

namespace {
// The ten slots lie at irregular places; this table names them in order.
constexpr U16 SideRecord::*kPasswordSlots[SideRecord::kPasswordLength] = {
    &SideRecord::PasswordChar1,  &SideRecord::PasswordChar2, &SideRecord::PasswordChar3,
    &SideRecord::PasswordChar4,  &SideRecord::PasswordChar5, &SideRecord::PasswordChar6,
    &SideRecord::PasswordChar7,  &SideRecord::PasswordChar8, &SideRecord::PasswordChar9,
    &SideRecord::PasswordChar10,
};
// Scratch slot for out-of-range k, zeroed on each such call so reads give 0 and writes are lost.
thread_local U16 unusedSlot;
}  // namespace

U16& SideRecord::PasswordChar(int k) {
    if (k < 1 || k > kPasswordLength) {
        unusedSlot = 0;
        return unusedSlot;
    }
    return this->*kPasswordSlots[k - 1];
}

const U16& SideRecord::PasswordChar(int k) const {
    return const_cast<SideRecord*>(this)->PasswordChar(k);
}

std::string SideRecord::Password() const {
    std::string password;
    for (int k = 1; k <= kPasswordLength; ++k) {
        const std::uint16_t code = PasswordChar(k);
        // Zero slots are skipped rather than ending the string: slots 'A', 0, 'B' give "AB".
        if (code != 0) password.push_back(static_cast<char>(code & 0xFF));
    }
    return password;
}

void SideRecord::SetPassword(std::string_view typed) {
    // Clearing first keeps a shorter new password from inheriting old characters.
    for (int k = 1; k <= kPasswordLength; ++k)
        PasswordChar(k) = 0;
    for (int k = 1; k <= kPasswordLength && static_cast<std::size_t>(k) <= typed.size(); ++k) {
        const auto ch = static_cast<unsigned char>(typed[k - 1]);
        if (std::isalnum(ch) && ch < 128) PasswordChar(k) = ch;
    }
}

}  // namespace corvel
