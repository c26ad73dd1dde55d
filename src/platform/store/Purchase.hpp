#pragma once

#include "core/Record.hpp"

namespace korvane::platform {

/// One transaction, as the store reports it. Receipt, message and signature can be redeemed: never log them.
struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string transactionReceipt;
    std::int64_t transactionTimestamp = 0; // milliseconds since 1970
    std::string originalMessage;
    std::string signature;
    std::string transactionState;
};
BOOST_DESCRIBE_STRUCT(Purchase, (),
                      (productId, transactionId, transactionReceipt, transactionTimestamp, originalMessage, signature,
                       transactionState))

} // namespace korvane::platform
