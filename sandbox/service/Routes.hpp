#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

struct Answer {
    /// The reply, if the command has one, and then the pushes.
    std::vector<Json> messages;
    /// The player that the request proved to come from, if any.
    const Account* account = nullptr;
};

/// Answers one request. Whatever is wrong with the line becomes an error reply, unless the command has no reply.
Answer answer(House& house, ConnectionId connection, std::string_view line);

Json errorReply(const std::string& command, const Refusal& refusal);

} // namespace korvane::sandbox
