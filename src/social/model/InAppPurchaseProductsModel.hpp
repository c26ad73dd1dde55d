#pragma once

#include "social/model/vo/Product.hpp"

namespace korvane::lobby {
struct InAppBillingProductsLoaded;
}

namespace korvane::social {

/// The credit packages on sale.
class InAppPurchaseProductsModel {
public:
    explicit InAppPurchaseProductsModel(lobby::InAppBillingProductsLoaded& loaded) : _loaded(loaded) {}

    /// Those of the last load.
    const std::vector<ProductDataVO>& products() const { return _products; }
    /// Those of every load so far.
    const ProductsById& productsCollection() const { return _productsCollection; }
    /// Raises `InAppBillingProductsLoaded`.
    void setProducts(std::vector<ProductDataVO> products);

    /// Products belong to no player, so there is nothing to forget.
    void destroy() {}

private:
    lobby::InAppBillingProductsLoaded& _loaded;
    std::vector<ProductDataVO> _products;
    ProductsById _productsCollection;
};

} // namespace korvane::social
