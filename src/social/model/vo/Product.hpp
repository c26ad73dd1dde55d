#pragma once

#include "core/Record.hpp"

#include <map>

namespace korvane::social {

/// A credit package on sale in the store.
struct ProductDataVO {
    std::string id;
    std::string price; // in the store's own form
    std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(ProductDataVO, (), (id, price, currencyCode))

using ProductsById = std::map<std::string, ProductDataVO>;

struct ReceiptVO {
    core::SharedJson receipt;
};

} // namespace korvane::social
