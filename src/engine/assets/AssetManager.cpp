/*
 * Keeps a queue of sources, the loads under way and the tables of finished assets, and looks
 * assets up by name. `loadQueue` gives the queue to a new `AssetLoad`, whose store callback fills
 * the tables. The load is shared between the owner's scope and the manager, so either can end it.
 * Single pictures and videos are opened apart from the queue, and do not enter the tables.
 */
#include "engine/assets/AssetManager.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetLoad.hpp"
#include "engine/assets/AssetTables.hpp"
#include "engine/texture/VideoTexture.hpp"

#include <algorithm>

namespace korvane::engine {

// Members end in reverse order, so the scope with its subscription goes first, and the loads go
// before the tables that they fill.
struct AssetManager::State {
    Engine& engine;
    platform::Workers& workers;
    AssetReader reader;
    AssetTables tables;
    std::vector<AssetSource> queue;
    std::vector<std::shared_ptr<AssetLoad>> loads;
    core::Scope scope;
};

AssetManager::AssetManager(Engine& engine, platform::IFiles& files, platform::IHttp& http, platform::Workers& workers)
    : _state(new State{.engine = engine, .workers = workers, .reader = {files, http, workers}}) {
    // Textures keep their pixels and upload them as they are drawn, so only the notice is left to give.
    engine.contextRecreated.add(_state->scope, [this] {
        // A delay of 0 leaves the notice to the timer clock, so it does not go out in the middle
        // of `contextRecreated`.
        _state->engine.timerClock().after(_state->scope, 0, [this] { texturesRestored.dispatch(); });
    });
}

AssetManager::~AssetManager() {
    // An owner's scope may hold a load for longer than the manager lives, and its store callback
    // refers to `_state`. Cancelling keeps it from running afterwards.
    cancel();
}

void AssetManager::enqueue(std::filesystem::path path) {
    _state->queue.push_back({.location = path.string()});
}

void AssetManager::enqueueUrl(std::string url, std::optional<int> stallSeconds) {
    _state->queue.push_back({.location = std::move(url), .remote = true, .stallSeconds = stallSeconds});
}

void AssetManager::loadQueue(core::Scope& owner, LoadHandlers handlers) {
    State& state = *_state;
    auto store = [&state](std::vector<LoadedAsset> assets) {
        return state.tables.add(std::move(assets), state.engine.fonts());
    };
    auto load =
        std::make_shared<AssetLoad>(state.reader, state.engine.logger(), maxLoadBytes, store, std::move(handlers));
    // Finished loads stay until the next one starts, so that `lastLoadFailures` and
    // `lastLoadTooLarge` can still answer. The new load goes to the back, where both look.
    std::erase_if(state.loads, [](const auto& earlier) { return !earlier->active(); });
    state.loads.push_back(load);
    owner.adopt(load);
    // The queue is emptied as it is handed over, so paths added from now on wait for the next
    // `loadQueue`. The load is listed and adopted before it starts, and can be cancelled from then
    // on.
    load->start(std::exchange(state.queue, {}));
}

bool AssetManager::loading() const {
    // Loads may overlap, as `loadQueue` does not wait for an earlier one.
    return std::ranges::any_of(_state->loads, &AssetLoad::active);
}

bool AssetManager::lastLoadTooLarge() const {
    return !_state->loads.empty() && _state->loads.back()->tooLarge();
}

std::vector<LoadFailure> AssetManager::lastLoadFailures() const {
    return _state->loads.empty() ? std::vector<LoadFailure>() : _state->loads.back()->failures();
}

void AssetManager::cancel() {
    _state->queue.clear();
    // The list is emptied before the first load is cancelled, so nothing that happens during
    // `cancel` can change the list being walked. Afterwards the questions about the last load
    // answer as if there had been none.
    for (const auto& load : std::exchange(_state->loads, {}))
        load->cancel();
}

void AssetManager::purge() {
    // Comes first, or a running load could put its files into the fresh tables.
    cancel();
    _state->tables = AssetTables();
}

void AssetManager::hold(const std::string& name, core::SharedJson object) {
    // Replaces an object that already has this name, whether it was loaded or held.
    _state->tables.objects[name] = std::move(object);
}

void AssetManager::fetchPicture(core::Scope& owner, std::string url, std::function<void(TexturePtr)> done) {
    auto onRead = [done = std::move(done)](platform::Result<AssetContent> result) {
        // The kind is fixed to a picture below, so the content holds an image whenever there is a
        // value. A failure arrives as null, without its cause.
        done(result.value ? Texture::fromImage(std::get<platform::Image>(std::move(*result.value))) : nullptr);
    };
    _state->reader.read(owner, {.location = std::move(url), .remote = true}, AssetKind::Picture,
                        std::make_shared<LoadBudget>(maxLoadBytes), std::move(onRead));
}

void AssetManager::openVideo(core::Scope& owner, std::string_view name,
                             std::function<void(std::shared_ptr<VideoTexture>)> done) {
    Engine& engine = _state->engine;
    auto report = [&engine, name = std::string(name),
                   done = std::move(done)](platform::Result<std::shared_ptr<VideoTexture>> opened) {
        // The cause goes to the log, since `done` gets no more than a null.
        if (!opened.value)
            engine.logger().error("Cannot open the video \"{}\": {}", name, opened.error);
        done(opened.value.value_or(nullptr));
    };
    if (const auto file = video(name))
        VideoTexture::open(owner, _state->workers, engine.frameClock(), *file, std::move(report));
    else
        engine.timerClock().after(owner, 0, [report] { report({.error = "it is not among the assets"}); });
}

TexturePtr AssetManager::texture(std::string_view name) const {
    return _state->tables.texture(name);
}

std::shared_ptr<const TextureAtlas> AssetManager::atlas(std::string_view name) const {
    return lookUp(_state->tables.atlases, name);
}

core::SharedJson AssetManager::object(std::string_view name) const {
    return lookUp(_state->tables.objects, name);
}

std::shared_ptr<const XmlElement> AssetManager::xml(std::string_view name) const {
    return lookUp(_state->tables.xmls, name);
}

std::shared_ptr<const platform::Sound> AssetManager::sound(std::string_view name) const {
    return lookUp(_state->tables.sounds, name);
}

std::optional<std::filesystem::path> AssetManager::video(std::string_view name) const {
    std::filesystem::path path = lookUp(_state->tables.videos, name);
    // An empty path stands for a name that is not in the table.
    return path.empty() ? std::nullopt : std::optional(std::move(path));
}

std::vector<TexturePtr> AssetManager::textures(std::string_view prefix) const {
    return texturesWithPrefix(_state->tables.textures, prefix);
}

std::vector<TexturePtr> AssetManager::frames(std::string_view prefix) const {
    return framesNamed(_state->tables.textures, prefix);
}

std::size_t AssetManager::assetCount() const {
    const AssetTables& tables = _state->tables;
    // Counts pictures but not textures or atlases: two objects and three pictures make 5, however
    // many textures were cut from them.
    return tables.objects.size() + tables.xmls.size() + tables.pictures.size() + tables.sounds.size() +
           tables.videos.size();
}

} // namespace korvane::engine
