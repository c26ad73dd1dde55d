/*
 * Keeps sounds by name together with the voices now playing them, gathered in groups that share a
 * volume. A voice stops when it is destroyed, so stopping, replacing and removing all come down to
 * dropping instances. `play` first sweeps out voices that no longer play, then asks the mixer for
 * a new one.
 */
#include "platform/media/SoundManager.hpp"

#include <algorithm>

namespace korvane::platform {

void SoundGroup::add(std::string_view name, std::shared_ptr<const Sound> sound) {
    _entries.insert_or_assign(std::string(name), Entry{.sound = std::move(sound)});
}

bool SoundGroup::has(std::string_view name) const {
    return _entries.contains(name);
}

void SoundGroup::play(std::string_view name, const PlayOptions& options) {
    const auto found = _entries.find(name);
    if (found == _entries.end() || !found->second.sound) {
        return;
    }
    auto& [sound, instances] = found->second;
    // Paused voices do not count as playing, so they go too: playing a paused name starts it anew
    // instead of resuming it.
    std::erase_if(instances, [](const Instance& instance) { return !instance.voice->playing(); });
    if (!options.overlap) {
        // What already plays goes on unchanged, and the new options are ignored.
        if (!options.restart && !instances.empty()) {
            return;
        }
        // Done before the mixer is asked, so that the old voice's channel is free for the new one.
        instances.clear();
    }
    // The instance keeps its own volume without the group's, so that `setVolume` can work it out
    // afresh: 0.5 in a group at 0.4 plays at 0.2, and at 0.5 once the group is back at 1.
    instances.push_back(
        {_mixer.play(sound, options.volume * _volume, options.startTime, options.loops), options.volume});
}

void SoundGroup::playFx(std::string_view name) {
    play(name, {.overlap = true});
}

std::size_t SoundGroup::playingCount(std::string_view name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        return 0;
    }
    // Ended and paused voices may stay in the list until the next `play`, so its length would
    // count too many.
    return std::ranges::count_if(found->second.instances,
                                 [](const Instance& instance) { return instance.voice->playing(); });
}

void SoundGroup::pause(std::string_view name) {
    if (const auto found = _entries.find(name); found != _entries.end()) {
        for (Instance& instance : found->second.instances) {
            instance.voice->pause();
        }
    }
}

void SoundGroup::stop(std::string_view name) {
    if (const auto found = _entries.find(name); found != _entries.end()) {
        found->second.instances.clear();
    }
}

void SoundGroup::stopAll() {
    for (auto& [name, entry] : _entries) {
        entry.instances.clear();
    }
}

void SoundGroup::removeAll() {
    _entries.clear();
}

void SoundGroup::setVolume(double volume) {
    _volume = volume;
    for (auto& [name, entry] : _entries) {
        for (Instance& instance : entry.instances) {
            instance.voice->setVolume(instance.volume * _volume);
        }
    }
}

SoundGroup& SoundManager::group(std::string_view name) {
    // Builds a group only if the name is new. Map nodes do not move, so references handed out
    // earlier stay valid as groups are added.
    return _groups.try_emplace(std::string(name), _mixer).first->second;
}

std::size_t SoundManager::soundCount() const {
    std::size_t count = 0;
    for (const auto& [name, group] : _groups) {
        count += group.size();
    }
    return count;
}

} // namespace korvane::platform
