/*
 * Serves HTTP requests from memory. send queues a request's handlers under its path, and exchange
 * answers the queue by posting handler calls to the inbox. responseFor looks first at the
 * responses a test has set, then at the assets, and falls back to 404. It is asked in exchange,
 * not in send, so a file changed while its request waits is served in its new state.
 */
#include "support/TestStore.hpp"

#include "core/Text.hpp"
#include "platform/Inbox.hpp"

#include <stdexcept>

namespace korvane::test {

namespace {

using platform::HttpResponse;

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;

// Drops the host and the query and turns %2B back into a plus: the path part /a%2Bb.json?v=1
// becomes /a+b.json.
std::string pathOf(std::string_view url) {
    const auto start = url.find('/', url.find("//") + 2);
    const auto path = start == std::string_view::npos ? "/" : url.substr(start);
    return core::replacedAll(path.substr(0, path.find('?')), "%2B", "+");
}

HttpResponse notFound() {
    return {.status = NOT_FOUND, .error = platform::NetworkError{.id = NOT_FOUND, .text = "HTTP status 404"}};
}

} // namespace

std::optional<std::string> TestStore::get(std::string_view path) const {
    HttpResponse response = responseFor(path);
    return response.error ? std::nullopt : std::optional(std::move(response.body));
}

void TestStore::put(std::string_view path, std::string bytes) {
    respond(path, {.status = OK, .body = std::move(bytes)});
}

void TestStore::respond(std::string_view path, HttpResponse response) {
    _responses.insert_or_assign(std::string(path), std::move(response));
}

void TestStore::remove(std::string_view path) {
    respond(path, notFound());
}

void TestStore::alter(std::string_view path, const std::function<void(core::Json&)>& alteration) {
    const auto text = get(path);
    if (!text)
        throw std::runtime_error("The store has no " + std::string(path));
    core::Json json = core::parseJson(*text);
    alteration(json);
    // Stored as a set response, which hides the asset until restore drops it.
    put(path, core::jsonText(json));
}

void TestStore::send(core::Scope& owner, platform::HttpRequest request, platform::HttpHandlers handlers) {
    // An unset onProgress is left unwrapped, so that exchange can still see that it is unset.
    if (handlers.onProgress)
        handlers.onProgress = owner.guard(std::move(handlers.onProgress));
    handlers.onDone = owner.guard(std::move(handlers.onDone));
    // The path is taken before the request is moved away.
    _waiting.push_back({pathOf(request.url), std::move(handlers)});
    requests.push_back(std::move(request));
}

void TestStore::exchange() {
    if (_holding)
        return;
    // The queue is emptied in the same step, so each request is answered once.
    for (Waiting& waiting : std::exchange(_waiting, {})) {
        HttpResponse response = responseFor(waiting.path);
        if (const auto& onProgress = waiting.handlers.onProgress; onProgress && !response.error) {
            for (const double ratio : {0.5, 1.0})
                _inbox.post([onProgress, ratio] { onProgress(ratio); });
        }
        _inbox.post([onDone = std::move(waiting.handlers.onDone), response = std::move(response)]() mutable {
            onDone(std::move(response));
        });
    }
}

HttpResponse TestStore::responseFor(std::string_view path) const {
    if (const auto found = _responses.find(path); found != _responses.end())
        return found->second;
    auto asset = assets.get(path);
    return asset ? HttpResponse{.status = OK, .body = std::move(asset->bytes)} : notFound();
}

} // namespace korvane::test
