/*
 * Renders a sound recipe to an audio file. `writeSound` mixes all voices into one float track,
 * passes it through SoX if there are effects, folds the tail of a loop, sets the final level and
 * has SoX encode the result. The order matters: effects come before the folding so that their
 * tails are folded too, and the level is set after both because they change it. Raw scratch files
 * go beside the output and are removed after use.
 */
#include "content/builder/Sound.hpp"

#include "content/builder/Synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace korvane::content {
namespace {

float levelOf(const StereoSample& sample) {
    return std::max(std::abs(sample.left), std::abs(sample.right));
}

// One factor serves both channels, which keeps the balance: with a loudest level of 2 and a peak
// of 0.5, a sample of 0.8 becomes 0.2. A silent or empty track fails, as there is nothing to
// divide by.
void normalise(Track& track, float peak) {
    float loudest = 0;
    for (const StereoSample& sample : track)
        loudest = std::max(loudest, levelOf(sample));
    if (loudest == 0)
        fail("the sound is silent");
    for (StereoSample& sample : track)
        sample = {sample.left * peak / loudest, sample.right * peak / loudest};
}

/// Adds what rings on after the end to the beginning, so that the loop has no seam.
void closeLoop(Track& track, double seconds) {
    // At least one sample remains, so the modulus is never 0. A loop of 2 seconds has 88200
    // samples, and sample 88210 is added to sample 10; a tail longer than the loop wraps round
    // repeatedly. A shorter track is filled up with silence.
    const auto length = static_cast<std::size_t>(std::max(1.0, seconds * SAMPLE_RATE));
    for (std::size_t i = length; i < track.size(); ++i) {
        track[i % length].left += track[i].left;
        track[i % length].right += track[i].right;
    }
    track.resize(length);
}

void trimSilence(Track& track) {
    constexpr float INAUDIBLE = 0.0003f;
    while (!track.empty() && levelOf(track.back()) < INAUDIBLE)
        track.pop_back();
}

/// Feeds the track to SoX, in its repeatable mode; `output` holds the output file and any effects.
void runSox(const Track& track, const Path& scratch, const std::vector<std::string>& output) {
    writeFile(scratch, {reinterpret_cast<const char*>(track.data()), track.size() * sizeof(StereoSample)});
    std::vector<std::string> command = {"sox",  "-R", "-V1", "-t", "f32", "-c", "2", "-r", std::to_string(SAMPLE_RATE),
                                        scratch};
    command.insert(command.end(), output.begin(), output.end());
    runProgram(command);
    std::filesystem::remove(scratch);
}

void applyEffects(Track& track, const std::string& effects, const Path& folder) {
    constexpr float HEADROOM = 0.25f;
    constexpr std::size_t RINGING = std::size_t{3} * SAMPLE_RATE;
    // A peak of 0.25 leaves the effects room to make the sound up to four times louder before it
    // clips. The silence appended next gives them three seconds to ring out.
    normalise(track, HEADROOM);
    track.resize(track.size() + RINGING);

    const Path wet = folder / "wet.f32";
    std::vector<std::string> output = {wet};
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        output.push_back(word);
    runSox(track, folder / "dry.f32", output);

    const std::string bytes = readFile(wet);
    std::filesystem::remove(wet);
    // The bytes are taken as pairs of floats, so the effects must leave two channels and the same
    // sample rate.
    track.resize(bytes.size() / sizeof(StereoSample));
    std::memcpy(track.data(), bytes.data(), track.size() * sizeof(StereoSample));
}

} // namespace

void writeSound(const Json& recipe, const Path& file) {
    const double secondsPerBeat = 60 / recipe.value("tempo", 60.0);
    if (!std::isnormal(secondsPerBeat) || secondsPerBeat < 0)
        fail("the tempo must be above 0");
    Track track;
    for (const Json& voice : recipe.at("voices"))
        playVoice(voice, secondsPerBeat, track);
    if (recipe.contains("effects"))
        applyEffects(track, recipe["effects"], file.parent_path());
    if (recipe.contains("loop"))
        closeLoop(track, recipe["loop"].get<double>() * secondsPerBeat);
    normalise(track, recipe.value("peak", 0.5f));
    // A loop keeps its silent end, since cutting it would shorten the beat count.
    if (!recipe.contains("loop"))
        trimSilence(track);
    runSox(track, file.parent_path() / "mix.f32", {file});
}

} // namespace korvane::content
