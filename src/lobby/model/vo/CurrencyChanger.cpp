#include "lobby/model/vo/CurrencyChanger.hpp"

#include "core/Number.hpp"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace korvane::lobby {
namespace {

constexpr core::Money MINOR_UNITS = 100;

} // namespace

std::string CurrencyChanger::formatByModel(double amount) const {
    const auto minor = core::truncated<core::Money>(std::floor(amount + 0.5));
    if (!balanceCurrencyEnabled)
        return core::groupedText(minor, ',');
    if (currencyFormatter)
        return currencyFormatter(minor);
    return fmt::format("{}{},{:02}{}", minor < 0 ? "-" : "", core::groupedText(std::abs(minor / MINOR_UNITS), '.'),
                       std::abs(minor % MINOR_UNITS), currencyConfigVO.currencySign);
}

} // namespace korvane::lobby
