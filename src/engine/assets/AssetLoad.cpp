/*
 * Runs one load from queue to completion. A worker first lists the queued paths, then each file is
 * read or downloaded and decoded as a job of its own, and each result lands in the slot of its
 * index. When all have answered, `finish` hands the contents to the store and `complete` ends the
 * load. Jobs belong to `_work`, so clearing it drops what is still under way. Handlers may cancel
 * the load, hence the repeated checks of `active`.
 */
#include "engine/assets/AssetLoad.hpp"

#include "core/Logger.hpp"
#include "engine/assets/Xml.hpp"
#include "platform/Workers.hpp"
#include "platform/network/Http.hpp"
#include "platform/storage/Files.hpp"

namespace korvane::engine {
namespace {

// Throwing inside a job brings the error to `done` by the same path as a failed decoding, and not
// within the call to `read`.
void failLater(platform::Workers& workers, core::Scope& owner, const std::string& cause, AssetReader::Done done) {
    workers.run(
        owner, [cause]() -> AssetContent { throw AssetError(cause); }, std::move(done));
}

void download(const AssetReader& reader, core::Scope& owner, const AssetSource& source, AssetKind kind,
              const std::shared_ptr<LoadBudget>& budget, AssetReader::Done done, AssetReader::Unreached unreached) {
    auto decode = [&workers = reader.workers, &owner, kind, budget, done = std::move(done),
                   unreached = std::move(unreached)](platform::HttpResponse response) {
        if (response.error) {
            // Must come before the failure is queued: `onRead` looks at the flag that this sets.
            if (unreached && platform::mayPass(response))
                unreached();
            return failLater(workers, owner, response.error->text, done);
        }
        workers.run(
            owner, [kind, budget, body = std::move(response.body)] { return decodeAsset(kind, body, *budget); }, done);
    };
    platform::HttpRequest request{.url = source.location};
    if (source.stallSeconds)
        request.stallSeconds = *source.stallSeconds;
    reader.http.send(owner, std::move(request), {.onDone = std::move(decode)});
}

} // namespace

void AssetReader::read(core::Scope& owner, const AssetSource& source, std::optional<AssetKind> kind,
                       const std::shared_ptr<LoadBudget>& budget, Done done, Unreached unreached) const {
    // The later steps dereference `kind`, so its absence is settled first.
    if (!kind)
        return failLater(workers, owner, "the extension names no known kind of file", std::move(done));
    if (source.remote && !platform::isWebAddress(source.location))
        return failLater(workers, owner, "not an HTTP or HTTPS address", std::move(done));
    if (source.remote)
        return download(*this, owner, source, *kind, budget, std::move(done), std::move(unreached));

    // The job outlives this call, so it takes copies of the path and kind and shares the budget. A
    // video is neither read nor charged, as its content is the path.
    auto readFile = [&disk = files, path = platform::Path(source.location), kind = *kind, budget] {
        return kind == AssetKind::Video ? AssetContent(path) : decodeAsset(kind, disk.read(path), *budget);
    };
    workers.run(owner, std::move(readFile), std::move(done));
}

template <typename Handler, typename Value>
void AssetLoad::tell(const Handler& handler, const Value& value) {
    // Checked at each call, since the handler before may have cancelled the load.
    if (active() && handler)
        _logger.contain([&] { handler(value); });
}

void AssetLoad::start(std::vector<AssetSource> queue) {
    _reader.workers.run(
        _work, [&files = _reader.files, queue = std::move(queue)] { return list(files, queue); },
        [this](platform::Result<Listing> listed) {
            // If the listing as a whole failed, it becomes a listing with no files and one failure
            // that has no source.
            readAll(listed.value ? std::move(*listed.value) : Listing{.failures = {{.cause = listed.error}}});
        });
}

AssetLoad::Listing AssetLoad::list(const platform::IFiles& files, const std::vector<AssetSource>& queue) {
    Listing listing;
    for (const AssetSource& source : queue) {
        try {
            if (!source.remote && !files.exists(source.location))
                throw AssetError("no such file or folder");
            if (source.remote || !files.isFolder(source.location)) {
                listing.files.push_back(source);
                continue;
            }
            // Files of unknown kind inside a folder are passed over silently. One that was queued
            // by its own path stays in the list and is reported as a failure by `read`.
            for (const platform::Path& path : platform::filesBelow(files, source.location))
                if (AssetSource file{path.string()}; file.kind())
                    listing.files.push_back(std::move(file));
        } catch (const std::exception& failure) {
            // A bad path does not stop the rest of the queue. Files already found below a folder
            // before it failed remain listed.
            listing.failures.push_back({source, failure.what()});
        }
    }
    return listing;
}

void AssetLoad::readAll(Listing listing) {
    // A handler may drop the last outside reference to this load, so it holds itself until the
    // method returns.
    const auto alive = shared_from_this();
    for (LoadFailure& failure : listing.failures)
        fail(std::move(failure));
    if (!active())
        return;

    _sources = std::move(listing.files);
    // Slots are sized before the first read starts, because the callbacks store by index. Results
    // may come in any order and still be handed over in the queue's order.
    _contents.resize(_sources.size());
    _unreached.resize(_sources.size());
    for (std::size_t index = 0; index < _sources.size(); ++index)
        _reader.read(
            _work, _sources[index], _sources[index].kind(), _budget,
            [this, index](platform::Result<AssetContent> result) { onRead(index, std::move(result)); },
            [this, index] { _unreached[index] = true; });
    // Without files no `onRead` would come to end the load.
    if (_sources.empty())
        finish();
}

void AssetLoad::onRead(std::size_t index, platform::Result<AssetContent> result) {
    const auto alive = shared_from_this();
    if (tooLarge())
        return refuse();
    if (result.value) {
        _contents[index] = std::move(result.value);
    } else {
        if (_unreached[index])
            tell(_handlers.onUnreached, _sources[index].location);
        fail({_sources[index], result.error, _unreached[index]});
    }

    // With four files the first three answers report 0.25, 0.5 and 0.75. The fourth goes to
    // `finish`, which reports 1 once the store has taken the files.
    if (++_readCount < _sources.size())
        tell(_handlers.onProgress, static_cast<double>(_readCount) / static_cast<double>(_sources.size()));
    else if (active())
        finish();
}

void AssetLoad::fail(LoadFailure failure) {
    // The text is made before the failure is moved away.
    const std::string text = failure.text();
    _failures.push_back(std::move(failure));
    tell(_handlers.onError, text);
}

/// Which files got in before the limit depends on the workers' race, so none is kept.
void AssetLoad::refuse() {
    // Ends the remaining jobs before their slots go. `finish` then passes an empty list to the
    // store and still completes the load.
    _work.clear();
    _sources.clear();
    _contents.clear();
    tell(_handlers.onError, _budget->complaint());
    if (active())
        finish();
}

void AssetLoad::finish() {
    std::vector<LoadedAsset> loaded;
    for (std::size_t index = 0; index < _sources.size(); ++index)
        if (_contents[index])
            loaded.push_back({_sources[index], std::move(*_contents[index])});
    for (LoadFailure& failure : _store(std::move(loaded)))
        fail(std::move(failure));
    tell(_handlers.onProgress, 1.0);

    // An empty job puts the completion on a turn of its own.
    if (active())
        _reader.workers.run(
            _work, [] { return true; }, [this](const platform::Result<bool>&) { complete(); });
}

void AssetLoad::complete() {
    const auto alive = shared_from_this();
    // Taken out first and called after `cancel`, so the load no longer counts as active and the
    // handler may start the next one. `tell` would not do here, as it skips handlers of an
    // inactive load.
    const std::function<void()> onComplete = std::move(_handlers.onComplete);
    cancel();
    if (onComplete)
        onComplete();
}

void AssetLoad::onCancel() {
    // Failures and budget are kept, so the manager can still ask about them after completion.
    _work.clear();
    _contents.clear();
}

} // namespace korvane::engine
