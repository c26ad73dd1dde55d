/*
 * Runs HTTP requests side by side on one thread with libcurl's multi interface, and hands progress
 * and results to the main thread through the inbox. `send` builds a `Transfer`, gives it to the
 * owner's scope and queues it with the `Runner`. The runner's loop admits queued transfers, drives
 * them, retires those that have ended or been cancelled, and then waits. Cancelling only sets a
 * flag, because the curl handle belongs to the runner while the transfer is under way.
 */
#include "platform/network/CurlHttp.hpp"

#include "platform/Handle.hpp"
#include "platform/Inbox.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <atomic>
#include <climits>
#include <map>
#include <stdexcept>
#include <thread>

namespace korvane::platform {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr double PROGRESS_STEP = 0.005;
constexpr const char* PROTOCOLS = "http,https";

// Takes the host from libcurl's own parser, so that both read the address alike. An address it
// cannot parse leaves `host` null and counts as foreign.
bool namesThisDevice(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const Handle<char, curl_free> owned(host);
    return host != nullptr && isLoopbackHost(host);
}

bool isSuccess(int status) {
    return status / 100 == 2;
}

} // namespace

/// One request. Its handlers belong to the main thread; between `start` and `finish`, all else is the runner's.
class CurlHttp::Transfer final : public core::Cancellable, public std::enable_shared_from_this<Transfer> {
public:
    // Gives libcurl pointers into this object, among them the error buffer and the body, so it has
    // to stay at one address until the handle is gone.
    Transfer(Inbox& inbox, HttpRequest request, HttpHandlers handlers, const std::string& trustedCertificates)
        : _inbox(inbox), _request(std::move(request)), _handlers(std::move(handlers)) {
        describeRequest();
        setLimits();
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_ERRORBUFFER, _errorText.data());
        if (!trustedCertificates.empty()) {
            set(CURLOPT_CAINFO, trustedCertificates.c_str());
        }
        if (namesThisDevice(_request.url)) {
            set(CURLOPT_PROXY, "");
        }
    }

    CURL* handle() const { return _curl.get(); }
    bool abandoned() const { return _abandoned; }

    /// Takes the runner's reference along, so that the handlers are freed on the main thread.
    static void finish(std::shared_ptr<Transfer> transfer, CURLcode result) {
        transfer->collect(result);
        // Fetched before the next statement moves `transfer` into the closure and leaves it null.
        Inbox& inbox = transfer->_inbox;
        inbox.post([transfer = std::move(transfer)] {
            // Asked on the main thread when the message runs, so a cancellation after the transfer
            // ended still holds back `onDone`.
            if (transfer->active()) {
                transfer->_handlers.onDone(std::move(transfer->_response));
            }
        });
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        // A variadic call converts nothing, so callers must pass the exact type the option
        // expects, hence `1L` and the casts.
        curl_easy_setopt(_curl.get(), option, value);
    }

    void describeRequest() {
        // Any other address is left unset, so the transfer fails in libcurl and the caller learns
        // of it through `onDone`, with the cause from `causeOf`.
        if (isWebAddress(_request.url)) {
            set(CURLOPT_URL, _request.url.c_str());
        }
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so it
        // stays in `_request`.
        if (_request.method == "POST" || !_request.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.c_str());
        }
        // Post fields turn a request into a POST, so another method with a body, such as PUT, has
        // its name put back here.
        if (_request.method != "POST") {
            set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        }
        // Without this libcurl would wait for a body that a reply to HEAD does not have.
        if (_request.method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        }
        for (const auto& [name, value] : _request.headers) {
            // Appending returns the head of the list, so ownership is released for the call and
            // taken back with its result.
            _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_USERAGENT, "Brannock/" BRANNOCK_VERSION);
    }

    // There is no limit on the whole duration: a transfer fails when it cannot connect within
    // `stallSeconds`, or stays below one byte a second for that long. A large download may thus
    // take its time. Redirects are held to the same protocols as the first address.
    void setLimits() {
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(_request.stallSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(_request.stallSeconds));
    }

    static std::size_t receive(char* data, std::size_t /*size*/, std::size_t count, void* transfer) {
        // libcurl's item size is always 1, so `count` is the number of bytes. The error value
        // makes it abort the transfer.
        return static_cast<Transfer*>(transfer)->append({data, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    bool append(std::string_view bytes) {
        curl_off_t announced = 0;
        curl_easy_getinfo(_curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // libcurl reports -1 for an unknown length, which becomes 0 here and turns off both the
        // reservation and the progress.
        const auto length = static_cast<std::size_t>(std::max<curl_off_t>(announced, 0));
        // With a limit of 1000 bytes, an announced 5000 is refused at the first piece, before any
        // memory is reserved. Without an announcement, 900 held and 200 new bytes are refused.
        _tooLarge = std::max(length, _response.body.size() + bytes.size()) > _request.maxBytes;
        if (_tooLarge) {
            return false;
        }
        _response.body.reserve(length);
        _response.body += bytes;
        // The body of an error reply is collected as well, but it is not the file asked for and so
        // makes no progress.
        if (length > 0 && isSuccess(status())) {
            reportProgress(static_cast<double>(_response.body.size()) / static_cast<double>(length));
        }
        return true;
    }

    void reportProgress(double ratio) {
        // Saves the main thread a message for each piece: after 0.100, a ratio of 0.104 is passed
        // over and 0.106 reported. A full 1 gets through regardless of the step.
        if (!_handlers.onProgress || (ratio < _reported + PROGRESS_STEP && ratio < 1)) {
            return;
        }
        _reported = ratio;
        _inbox.post([self = shared_from_this(), ratio] {
            if (self->active()) {
                self->_handlers.onProgress(ratio);
            }
        });
    }

    // Stays 0 when no reply came at all.
    int status() const {
        long code = 0;
        curl_easy_getinfo(_curl.get(), CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    // Runs on the runner's thread once the handle has left the multi handle. Status and headers
    // have to be read before the handle is freed at the end.
    void collect(CURLcode result) {
        // Picks the headers of the final reply, not those of redirects on the way.
        constexpr int LAST_REQUEST = -1;
        _response.status = status();
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(_curl.get(), CURLH_HEADER, LAST_REQUEST, header)) != nullptr;) {
            _response.headers.push_back({header->name, header->value});
        }
        _response.tooLong = _tooLarge;
        // A reply outside 200 to 299 is an error too, even though libcurl was content: 404 gives
        // the kind `Io`, the number 404 and "HTTP status 404", and its body is kept.
        if (result != CURLE_OK) {
            const bool security = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CONNECT_ERROR;
            _response.error = {security ? NetworkError::Kind::Security : NetworkError::Kind::Io, result,
                               causeOf(result)};
        } else if (!isSuccess(_response.status)) {
            _response.error = {NetworkError::Kind::Io, _response.status,
                               fmt::format("HTTP status {}", _response.status)};
        }
        _curl.reset();
    }

    // Our own refusals come first, since libcurl would describe them only as a missing address or
    // a failed write. Its detailed text may be empty, and then the general one for the code is
    // used.
    std::string causeOf(CURLcode result) const {
        if (!isWebAddress(_request.url)) {
            return "The address is neither http nor https";
        }
        if (_tooLarge) {
            return fmt::format("The reply is longer than {} bytes", _request.maxBytes);
        }
        return _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result);
    }

    void onCancel() override { _abandoned = true; }

    Inbox& _inbox;
    HttpRequest _request;
    HttpHandlers _handlers;
    HttpResponse _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    double _reported = 0;
    bool _tooLarge = false;
    std::atomic<bool> _abandoned = false;
    Handle<curl_slist, curl_slist_free_all> _headers;
    // Declared last and so destroyed first, before the header list and the buffers it points to.
    Handle<CURL, curl_easy_cleanup> _curl{curl_easy_init()};
};

/// Drives all transfers side by side.
class CurlHttp::Runner {
public:
    Runner() : _multi(openMulti()), _thread([this] { run(); }) {}

    ~Runner() {
        // The flag has to be set before the wake-up, or the thread could go back to waiting.
        // Transfers still running are detached from the multi handle and dropped without `onDone`.
        _closing = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
        for (const auto& [handle, transfer] : _running) {
            curl_multi_remove_handle(_multi.get(), handle);
        }
    }

    void start(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back(std::move(transfer));
        // A wake-up that comes before the runner waits is remembered and ends its next wait at
        // once, so no arrival is missed.
        curl_multi_wakeup(_multi.get());
    }

private:
    static CURLM* openMulti() {
        constexpr long CONNECTIONS_PER_HOST = 6;
        CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
        if (multi == nullptr) {
            throw std::runtime_error("Cannot set up HTTP");
        }
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        return multi;
    }

    void run() {
        constexpr int CANCEL_CHECK_MILLISECONDS = 100;
        while (!_closing) {
            admitArrivals();
            int active = 0;
            curl_multi_perform(_multi.get(), &active);
            retireEnded();
            // With nothing running, a wake-up from `start` or the destructor ends the wait.
            // Otherwise it lasts at most 100 milliseconds, because cancelling wakes nobody and its
            // flag has to be looked up.
            curl_multi_poll(_multi.get(), nullptr, 0, _running.empty() ? INT_MAX : CANCEL_CHECK_MILLISECONDS, nullptr);
        }
    }

    void admitArrivals() {
        const std::scoped_lock lock(_mutex);
        for (auto& transfer : std::exchange(_arrivals, {})) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(_multi.get(), handle);
            _running.emplace(handle, std::move(transfer));
        }
    }

    void retireEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // Both values are passed as copies, since the message becomes invalid once `retire`
            // removes the handle.
            retire(message->easy_handle, message->data.result);
        }
        for (auto next = _running.begin(); next != _running.end();) {
            // `next` moves on before `retire` takes the entry out of the map, which would
            // invalidate an iterator to it. Transfers that ended by themselves have left the map
            // above, so none is retired twice.
            if (const auto entry = next++; entry->second->abandoned()) {
                retire(entry->first, CURLE_ABORTED_BY_CALLBACK);
            }
        }
    }

    void retire(CURL* handle, CURLcode result) {
        // Must precede `finish`, which frees the handle. Extracting the entry also leaves the
        // runner without a reference of its own.
        curl_multi_remove_handle(_multi.get(), handle);
        Transfer::finish(std::move(_running.extract(handle).mapped()), result);
    }

    Handle<CURLM, curl_multi_cleanup> _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _arrivals;
    std::map<CURL*, std::shared_ptr<Transfer>> _running;
    std::atomic<bool> _closing = false;
    // Declared last, so that everything `run` uses exists before the thread starts.
    std::thread _thread;
};

CurlHttp::CurlHttp(Inbox& inbox, std::string trustedCertificates)
    : _inbox(inbox), _trustedCertificates(std::move(trustedCertificates)), _runner(std::make_unique<Runner>()) {}

// Defined here, where `Runner` is complete. It waits for the runner's thread to finish.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(core::Scope& owner, HttpRequest request, HttpHandlers handlers) {
    auto transfer = std::make_shared<Transfer>(_inbox, std::move(request), std::move(handlers), _trustedCertificates);
    // Comes before `start`, which takes the pointer away.
    owner.adopt(transfer);
    _runner->start(std::move(transfer));
}

} // namespace korvane::platform
