#pragma once

#include "core/Record.hpp"
#include "core/Signal.hpp"
#include "engine/assets/AssetSource.hpp"
#include "engine/texture/Texture.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {
class IFiles;
class IHttp;
class Workers;
struct Sound;
} // namespace korvane::platform

namespace korvane::engine {

class Engine;
class TextureAtlas;
class VideoTexture;
struct XmlElement;

/// All are optional, and all run later than the call that starts the load.
struct LoadHandlers {
    /// Runs once, whatever failed, and may start another load.
    std::function<void()> onComplete;
    /// Rises to exactly 1.
    std::function<void(double ratio)> onProgress;
    /// Once for each file that fails, with its path or address and the cause.
    std::function<void(const std::string& error)> onError;
    /// Optional. Once for each remote file that did not arrive for a cause that may pass (`platform::mayPass`), with
    /// its address, before its `onError`. A file that is missing, or arrives and cannot be read, is not among them.
    std::function<void(const std::string& address)> onUnreached;
};

/// A store of loaded files, each known by its file name less the last extension, with a table for each kind.
///
/// The extension tells the kind: json; xml, fnt, pex; png, jpg, jpeg; ogg, mp3, wav; and the common video
/// containers. Other files of a folder are passed over. Of two files of one name and kind the one queued later holds,
/// unless it fails. An atlas's frames join the textures, and a bitmap font is registered under its file's name.
class AssetManager {
public:
    AssetManager(Engine& engine, platform::IFiles& files, platform::IHttp& http, platform::Workers& workers);
    ~AssetManager();

    /// For views to read: what they multiply design positions by. Textures are always loaded at scale 1.
    double textureScale = 1;
    /// The most memory that one load may decode to. One that needs more reports a single error and stores nothing.
    std::uint64_t maxLoadBytes = std::uint64_t{1} << 30;
    /// The textures can be drawn again after the engine's context was lost.
    core::Signal<> texturesRestored;

    /// A whole path: a file, or a folder with every file below it.
    void enqueue(std::filesystem::path path);
    /// An HTTP(S) address. Anything else fails to load, so that an address from outside never reads a local file.
    /// A transfer that brings no byte for `stallSeconds` fails; none keeps the HTTP client's own bound.
    void enqueueUrl(std::string url, std::optional<int> stallSeconds = {});
    /// Loads what is queued, decoding in parallel. The assets appear together, before the progress reaches 1.
    /// Ending `owner` cancels the load.
    void loadQueue(core::Scope& owner, LoadHandlers handlers);
    bool loading() const;
    bool lastLoadTooLarge() const;
    /// What failed in the latest load, in the order of the errors it reported; the limit above is not among them.
    std::vector<LoadFailure> lastLoadFailures() const;
    /// Empties the queue and drops the running loads; none of their handlers runs any more.
    void cancel();
    /// Cancels, and lets go of every asset. Bitmap fonts stay registered, and `textureScale` stays as it is.
    void purge();

    /// Holds an object as one loaded from a file of that name would be held, in its place.
    void hold(const std::string& name, core::SharedJson object);

    /// Fetches one picture over HTTP(S) without storing it. `done` runs later, with null for any failure.
    void fetchPicture(core::Scope& owner, std::string url, std::function<void(TexturePtr)> done);

    /// Opens a loaded video. `done` runs later; with null, after an error, for one that is missing or unreadable.
    void openVideo(core::Scope& owner, std::string_view name, std::function<void(std::shared_ptr<VideoTexture>)> done);

    /// A name that is missing gives null.
    TexturePtr texture(std::string_view name) const;
    std::shared_ptr<const TextureAtlas> atlas(std::string_view name) const;
    core::SharedJson object(std::string_view name) const;
    std::shared_ptr<const XmlElement> xml(std::string_view name) const;
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const;
    std::optional<std::filesystem::path> video(std::string_view name) const;

    /// The textures whose names begin with the prefix, sorted by name. The sheets of atlases and fonts are left out.
    std::vector<TexturePtr> textures(std::string_view prefix) const;
    /// The frames of a frame animation: the textures named the prefix followed by digits, sorted by name.
    std::vector<TexturePtr> frames(std::string_view prefix) const;
    /// How many files of all kinds are held.
    std::size_t assetCount() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace korvane::engine
