#pragma once

#include "core/Record.hpp"

namespace korvane::social {

/// A credit package on sale in the store.
struct ProductDataVO {
    std::string id;
    double price = 0;
    std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(ProductDataVO, (), (id, price, currencyCode))

} // namespace korvane::social
