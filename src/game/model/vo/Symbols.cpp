/*
 * Finds symbols by name or id in `symbolList`, and uses the id lookup to join the pays table to
 * them.
 */
#include "game/model/vo/Symbols.hpp"

#include "game/model/vo/FindLast.hpp"

namespace korvane::game {

const SymbolConfigVO* SymbolsConfigVO::getSymbolByName(std::string_view name) const {
    return findLast(symbolList, &SymbolConfigVO::name, name);
}

const SymbolConfigVO* SymbolsConfigVO::getSymbolByID(std::string_view id) const {
    return findLast(symbolList, &SymbolConfigVO::id, id);
}

void SymbolsConfigVO::setSymbolPays(const SymbolPaysVO& table) {
    for (const SymbolPayVO& pays : table.symbols) {
        // `pays.name` is matched against ids. Pays for an unknown id are skipped, and of two
        // symbols with one id only the later gets them.
        if (const SymbolConfigVO* symbol = getSymbolByID(pays.name))
            symbolList[symbol - symbolList.data()].pays = pays;
    }
}

} // namespace korvane::game
