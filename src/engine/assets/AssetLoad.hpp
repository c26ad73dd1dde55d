#pragma once

#include "engine/assets/AssetFile.hpp"
#include "engine/assets/AssetManager.hpp"
#include "platform/Result.hpp"

namespace korvane::core {
class Logger;
}

namespace korvane::engine {

/// Gets single files and decodes them on the workers.
struct AssetReader {
    using Done = std::function<void(platform::Result<AssetContent>)>;
    /// Told that a remote file did not arrive, before `Done` is.
    using Unreached = std::function<void()>;

    platform::IFiles& files;
    platform::IHttp& http;
    platform::Workers& workers;

    /// `done` runs later, unless `owner` has ended by then. Without a kind, the file fails.
    void read(core::Scope& owner, const AssetSource& source, std::optional<AssetKind> kind,
              const std::shared_ptr<LoadBudget>& budget, Done done, Unreached unreached = {}) const;
};

/// One run over a queue: it opens up the folders, reads all files at once, and hands them over in the queue's order.
class AssetLoad final : public core::Cancellable, public std::enable_shared_from_this<AssetLoad> {
public:
    /// Takes the files that were read, and gives those that it refused.
    using Store = std::function<std::vector<LoadFailure>(std::vector<LoadedAsset>)>;

    AssetLoad(const AssetReader& reader, core::Logger& logger, std::uint64_t maxBytes, Store store,
              LoadHandlers handlers)
        : _reader(reader), _logger(logger), _budget(std::make_shared<LoadBudget>(maxBytes)), _store(std::move(store)),
          _handlers(std::move(handlers)) {}

    void start(std::vector<AssetSource> queue);
    bool tooLarge() const { return _budget->exceeded(); }
    /// Each file or queued path that failed, as it was reported.
    const std::vector<LoadFailure>& failures() const { return _failures; }

private:
    struct Listing {
        std::vector<AssetSource> files;
        std::vector<LoadFailure> failures;
    };

    static Listing list(const platform::IFiles& files, const std::vector<AssetSource>& queue);
    void readAll(Listing listing);
    void onRead(std::size_t index, platform::Result<AssetContent> result);
    void fail(LoadFailure failure);
    void refuse();
    void finish();
    void complete();
    /// A handler may throw, cancel the load or destroy the store.
    template <typename Handler, typename Value>
    void tell(const Handler& handler, const Value& value);
    void onCancel() override;

    AssetReader _reader;
    core::Logger& _logger;
    std::shared_ptr<LoadBudget> _budget;
    Store _store;
    LoadHandlers _handlers;
    std::vector<AssetSource> _sources;
    std::vector<std::optional<AssetContent>> _contents;
    std::vector<LoadFailure> _failures;
    std::vector<bool> _unreached;
    std::size_t _readCount = 0;
    core::Scope _work;
};

} // namespace korvane::engine
