/*
 * Synthesises the notes of a voice and adds them to a shared stereo track. `playVoice` reads the
 * score word by word, keeps the time in seconds and calls `Instrument::play` for each note of a
 * chord. `play` builds each sample from a sum of partials, two low-pass stages, a high-pass stage
 * and an envelope. Samples are added, never overwritten, so chords, releases and earlier voices
 * overlap freely, and the sum may exceed 1.
 */
#include "content/builder/Synthesiser.hpp"

#include "content/builder/System.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace korvane::content {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double SEMITONES = 12;

// The order must match the list in `waveNamed`, which casts a position in it to this type.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

Wave waveNamed(const std::string& name) {
    const std::vector<std::string> names = {"sine", "triangle", "square", "saw", "noise"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        fail("unknown wave {}", name);
    return static_cast<Wave>(found - names.begin());
}

/// The frequency of a note such as "A4", "F#3" or "Bb5".
double frequencyOf(const std::string& note) {
    // The position of a letter is its distance from C in semitones. "A4" gives 9, so the exponent
    // is 4 + 9/12 and the result about 440 Hz. "Cb4" gives -1 and lands on B3. Octaves have one
    // digit: in "A10" the 1 is taken for an accidental and refused.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    constexpr double C0 = 16.351597831;
    const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9' ||
        (!accidental.empty() && accidental != "#" && accidental != "b"))
        fail("\"{}\" is no note", note);
    const double semitone = static_cast<double>(SCALE.find(note[0])) + (accidental == "#") - (accidental == "b");
    return C0 * std::exp2(note.back() - '0' + semitone / SEMITONES);
}

/// A long score may be written as a list of lines.
std::string scoreOf(const Json& notes) {
    std::string score;
    // The space keeps the last word of one line apart from the first of the next.
    for (const Json& line : notes.is_array() ? notes : Json::array({notes}))
        score += line.get<std::string>() + " ";
    return score;
}

class Instrument {
public:
    // Stages have a least length because `envelope` divides by them. By default the low-pass
    // coefficient is about 0.998, which hardly alters the sound, and the high-pass coefficient is
    // 0, which takes nothing away.
    explicit Instrument(const Json& voice)
        : _wave(waveNamed(voice.value("wave", "sine"))),
          _partials(voice.value("partials", std::vector<std::pair<double, double>>{{1, 1}})),
          _attack(std::max(SHORTEST_STAGE, voice.value("attack", 0.005))),
          _decay(std::max(SHORTEST_STAGE, voice.value("decay", 0.3))), _sustain(voice.value("sustain", 0.0)),
          _release(std::max(SHORTEST_STAGE, voice.value("release", 0.1))), _damping(voice.value("damping", 0.0)),
          _slide(voice.value("slide", 0.0)), _vibrato(voice.value("vibrato", 0.0)),
          _transpose(voice.value("transpose", 0.0)), _gain(voice.value("gain", 1.0)), _pan(voice.value("pan", 0.0)),
          _lowpass(smoothing(voice.value("lowpass", double{SAMPLE_RATE}))),
          _highpass(smoothing(voice.value("highpass", 0.0))) {}

    void play(double frequency, double start, double held, Track& track) {
        const auto first = static_cast<std::size_t>(std::max(0.0, start) * SAMPLE_RATE);
        const auto count = static_cast<std::size_t>((held + _release) * SAMPLE_RATE);
        track.resize(std::max(track.size(), first + count));
        // The phase is summed up sample by sample, so that a changing pitch bends the wave without
        // jumps. It is not wrapped to one turn, since a partial with a ratio of 1.5 would then
        // jump at each wrap. Filters start from 0 for every note.
        double turns = 0, onceSmoothed = 0, smoothed = 0, rumble = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / SAMPLE_RATE;
            // Bends are in semitones. The slide covers its full distance only at the end of the
            // release, not at the end of the held time.
            const double bend =
                _transpose + _slide * time / (held + _release) + _vibrato * std::sin(TURN * VIBRATO_RATE * time);
            const double pitch = frequency * std::exp2(bend / SEMITONES);
            turns += pitch / SAMPLE_RATE;
            onceSmoothed += _lowpass * (tone(turns, pitch, time) - onceSmoothed);
            smoothed += _lowpass * (onceSmoothed - smoothed);
            // `rumble` follows the low part of the sound, and subtracting it below makes the
            // high-pass filter.
            rumble += _highpass * (smoothed - rumble);
            const double value = (smoothed - rumble) * envelope(time, held) * _gain;
            // Panning only turns down the far side: 0.5 gives 0.5 on the left and 1 on the right.
            track[first + i].left += static_cast<float>(value * std::min(1.0, 1 - _pan));
            track[first + i].right += static_cast<float>(value * std::min(1.0, 1 + _pan));
        }
    }

private:
    static constexpr double SHORTEST_STAGE = 0.001;
    static constexpr double VIBRATO_RATE = 5.5;

    /// The coefficient of a one-pole filter.
    static double smoothing(double cutoff) { return 1 - std::exp(-TURN * cutoff / SAMPLE_RATE); }

    double envelope(double time, double held) const {
        // After the attack the level nears `_sustain` exponentially: with a sustain of 0.5 it is
        // about 0.68 one decay time later.
        const double level =
            time < _attack ? time / _attack : std::lerp(_sustain, 1.0, std::exp((_attack - time) / _decay));
        // The fade stays at 1 while the note is held; squared, it is down to a quarter halfway
        // through the release.
        const double fade = std::clamp(1 - (time - held) / _release, 0.0, 1.0);
        return level * fade * fade;
    }

    double tone(double turns, double pitch, double time) {
        double sum = 0;
        // Partials at or above half the sample rate would fold back as false tones, so they are
        // skipped: a ratio of 3 at 8000 Hz asks for 24000 Hz, above the limit of 22050. Damping
        // makes higher partials die away sooner and spares ratios up to 1.
        for (const auto& [ratio, level] : _partials)
            if (2 * ratio * pitch < SAMPLE_RATE)
                sum += level * std::exp(-_damping * std::max(0.0, ratio - 1) * time) * oscillate(turns * ratio);
        return sum;
    }

    double oscillate(double turns) {
        const double phase = turns - std::floor(turns);
        switch (_wave) {
        case Wave::Sine:
            return std::sin(TURN * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square:
            return phase < 0.5 ? 1 : -1;
        case Wave::Saw:
            return 2 * phase - 1;
        default:
            return 2.0 * static_cast<double>(_noise()) / std::minstd_rand::max() - 1;
        }
    }

    Wave _wave;
    std::vector<std::pair<double, double>> _partials; ///< multiples of the pitch, each with its level
    double _attack, _decay, _sustain, _release, _damping;
    double _slide, _vibrato, _transpose;
    double _gain, _pan;
    double _lowpass, _highpass;
    // The default seed makes the noise the same in every run. The generator goes on from note to
    // note, so repeated notes of one voice still differ.
    std::minstd_rand _noise;
};

} // namespace

void playVoice(const Json& voice, double secondsPerBeat, Track& track) {
    Instrument instrument(voice);
    const double step = voice.value("step", 1.0) * secondsPerBeat;
    double time = voice.value("start", 0.0) * secondsPerBeat;
    // `time` is not reset, so each pass follows the one before.
    for (int pass = 0; pass < voice.value("repeat", 1); ++pass) {
        std::istringstream words(scoreOf(voice.at("notes")));
        for (std::string word; words >> word;) {
            if (word == "|")
                continue;
            const auto colon = word.find(':');
            // The number after the colon multiplies the step: with a step of 0.5 and beats of 0.5
            // seconds, "C4+E4:2" lasts 0.5 seconds. A rest "-" plays nothing but still moves the
            // time on.
            const double length = step * (colon == word.npos ? 1 : Json::parse(word.substr(colon + 1)).get<double>());
            if (length <= 0)
                fail("\"{}\" has no length", word);
            std::istringstream chord(word.substr(0, colon));
            for (std::string note; std::getline(chord, note, '+');)
                if (note != "-")
                    instrument.play(frequencyOf(note), time, length, track);
            time += length;
        }
    }
}

} // namespace korvane::content
