#pragma once

#include "core/Record.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// Pairs the server's symbol ids with the pack's item names. An unknown key throws `std::out_of_range`.
class AbstractSymbolVO {
public:
    void addSymbolForID(const std::string& id, const std::string& itemName);
    const std::string& getSymbolNameForID(std::string_view id) const;
    const std::string& getIDNameForName(std::string_view itemName) const;

private:
    std::map<std::string, std::string, std::less<>> _nameByID;
    std::map<std::string, std::string, std::less<>> _idByName;
};

struct PayVO {
    int amount = 0; // of symbols
    int pay = 0;    // times the bet
};
BOOST_DESCRIBE_STRUCT(PayVO, (), (amount, pay))

/// The values of `SymbolPayVO::type`.
struct SymbolType {
    /// Its pays multiply the total bet instead of the bet per line.
    static constexpr std::string_view SCATTER = "scatter";
};

struct SymbolPayVO {
    std::string name; // the server's id
    std::vector<PayVO> pays;
    std::string type;

    /// The pay for that many symbols. Throws `std::out_of_range` when they pay nothing.
    int getRootWin(int amount) const;
    /// The fewest symbols that the pays list; 0 without pays.
    int getRootAmount() const;
};
BOOST_DESCRIBE_STRUCT(SymbolPayVO, (), (name, pays, type))

/// The server's pay table.
struct SymbolPaysVO {
    std::vector<SymbolPayVO> symbols;
    AbstractSymbolVO abstractVO;

    /// The pays of the pack's item of that name. Throws `std::out_of_range` when there are none.
    const SymbolPayVO& getSymbolByName(std::string_view itemName) const;
};
BOOST_DESCRIBE_STRUCT(SymbolPaysVO, (), (symbols))

} // namespace korvane::game
