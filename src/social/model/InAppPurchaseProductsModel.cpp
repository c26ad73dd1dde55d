/*
 * Replaces the list with the last load but merges products by id, then signals when both are up to
 * date.
 */
#include "social/model/InAppPurchaseProductsModel.hpp"

#include "lobby/signal/SocialEvents.hpp"

namespace korvane::social {

void InAppPurchaseProductsModel::setProducts(std::vector<ProductDataVO> products) {
    _products = std::move(products);
    for (const ProductDataVO& product : _products)
        _productsCollection[product.id] = product;
    _loaded.dispatch();
}

} // namespace korvane::social
