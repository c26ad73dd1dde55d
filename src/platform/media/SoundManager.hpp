#pragma once

#include "platform/media/Mixer.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct PlayOptions {
    /// From 0 to 1, under the group's volume.
    double volume = 1;
    /// Seconds into the sound.
    double startTime = 0;
    /// How often the sound repeats after its first pass, or `IMixer::ENDLESS`. Repeats are seamless.
    int loops = 0;
    /// Whether it plays beside what already plays under its name.
    bool overlap = false;
    /// Without overlap: whether a playing sound starts over, or plays on.
    bool restart = true;
};

/// Sounds by name that are stopped, removed and turned down together. An unknown name does nothing.
class SoundGroup {
public:
    explicit SoundGroup(IMixer& mixer) : _mixer(mixer) {}

    /// Replaces, and stops, a sound of that name. A null sound is known by its name but plays nothing.
    void add(std::string_view name, std::shared_ptr<const Sound> sound);
    bool has(std::string_view name) const;
    std::size_t size() const { return _entries.size(); }

    void play(std::string_view name, const PlayOptions& options = {});
    /// Once, at full volume, overlapping itself.
    void playFx(std::string_view name);
    bool isPlaying(std::string_view name) const { return playingCount(name) > 0; }
    /// How many overlapping instances of the name are heard.
    std::size_t playingCount(std::string_view name) const;
    void pause(std::string_view name);
    void stop(std::string_view name);

    void stopAll();
    /// Stops the sounds as well.
    void removeAll();

    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    struct Instance {
        std::unique_ptr<IVoice> voice;
        double volume = 1;
    };
    struct Entry {
        std::shared_ptr<const Sound> sound;
        std::vector<Instance> instances;
    };

    IMixer& _mixer;
    std::map<std::string, Entry, std::less<>> _entries;
    double _volume = 1;
};

/// The master under which the lobby and the running game keep their groups.
class SoundManager {
public:
    explicit SoundManager(IMixer& mixer) : _mixer(mixer) {}

    /// Made at the first call, and the same group afterwards.
    SoundGroup& group(std::string_view name);
    /// The sounds held in all groups.
    std::size_t soundCount() const;

private:
    IMixer& _mixer;
    std::map<std::string, SoundGroup, std::less<>> _groups;
};

} // namespace korvane::platform
