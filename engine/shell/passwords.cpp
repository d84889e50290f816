/*
 * Validates, stores and checks each side's password. CanSetPassword returns the reason a password
 * is refused, or an empty string when it can be kept. SetPassword reruns those rules before
 * storing. CheckPassword filters the typed text the way a stored password must look before
 * comparing it.
 */
#include "passwords.h"

namespace corvel {

namespace {

bool IsSide(int side) {
    return side == kSideFrance || side == kSideCoalition;
}

bool LetterOrDigit(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

}  // namespace

std::string CanSetPassword(std::string_view password, std::string_view confirmation) {
    if (password.empty()) return "Type a password of 1 to 10 letters or digits.";
    if (password.size() > static_cast<std::size_t>(SideRecord::kPasswordLength))
        return "A password has at most 10 letters or digits.";
    for (const char ch : password)
        if (!LetterOrDigit(ch))
            return "A password holds only letters A-Z, a-z and digits 0-9: '" + std::string(1, ch) +
                   "' cannot be used.";
    if (password != confirmation)
        return "The password and its confirmation differ: type the same password twice.";
    return {};
}

void SetPassword(Game& game, int side, std::string_view password) {
    // Passing the password as its own confirmation leaves only the empty, length and character
    // rules. A refused password or a side other than France or Coalition leaves the game
    // untouched, viewing side included.
    if (!IsSide(side) || !CanSetPassword(password, password).empty()) return;
    SideRecord& record = game.state.Side(side);
    record.SetPassword(password);
    record.PasswordSet = 1;
    game.viewingSide = side;
}

bool HasPassword(const GameState& gs, int side) {
    return IsSide(side) && gs.Side(side).PasswordSet != 0 && !gs.Side(side).Password().empty();
}

bool CheckPassword(const GameState& gs, int side, std::string_view typed) {
    if (!HasPassword(gs, side)) return false;
    std::string asStored;
    // The text is cut to the password length first, then anything not a letter or digit is
    // dropped. So typed "Ab1!" becomes "Ab1" and matches a stored "Ab1".
    for (const char ch : typed.substr(0, SideRecord::kPasswordLength))
        if (LetterOrDigit(ch)) asStored.push_back(ch);
    return asStored == gs.Side(side).Password();
}

}  // namespace corvel
