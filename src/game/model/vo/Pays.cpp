/*
 * Resolves pay table queries in two steps: an item name is first translated to the server's id,
 * which then selects the symbol's pays. Both steps throw on a miss, so callers never receive a
 * null.
 */
#include "game/model/vo/Pays.hpp"

#include "game/model/vo/FindLast.hpp"

#include <stdexcept>

namespace korvane::game {

// Both maps are written together to allow lookup either way. If two ids share an item name, the
// name leads to the id added last.
void AbstractSymbolVO::addSymbolForID(const std::string& id, const std::string& itemName) {
    _nameByID[id] = itemName;
    _idByName[itemName] = id;
}

const std::string& AbstractSymbolVO::getSymbolNameForID(std::string_view id) const {
    const auto found = _nameByID.find(id);
    if (found == _nameByID.end()) {
        throw std::out_of_range("no itemName for id: " + std::string(id));
    }
    return found->second;
}

const std::string& AbstractSymbolVO::getIDNameForName(std::string_view itemName) const {
    const auto found = _idByName.find(itemName);
    if (found == _idByName.end()) {
        throw std::out_of_range("no id for itemName: " + std::string(itemName));
    }
    return found->second;
}

int SymbolPayVO::getRootWin(int amount) const {
    const auto* entry = findLast(pays, &PayVO::amount, amount);
    // An entry that pays 0 counts as missing, even if an earlier entry for the same amount pays
    // more.
    if (!entry || entry->pay == 0) {
        throw std::out_of_range("No root value for " + std::to_string(amount));
    }
    return entry->pay;
}

int SymbolPayVO::getRootAmount() const {
    // The list need not be sorted: amounts 5, 3, 4 give 3.
    return pays.empty() ? 0 : std::ranges::min(pays, {}, &PayVO::amount).amount;
}

const SymbolPayVO& SymbolPaysVO::getSymbolByName(std::string_view itemName) const {
    if (const auto* symbol = findLast(symbols, &SymbolPayVO::name, abstractVO.getIDNameForName(itemName))) {
        return *symbol;
    }
    throw std::out_of_range("there is no Symbol Pay VO for itemName: " + std::string(itemName));
}

} // namespace korvane::game
