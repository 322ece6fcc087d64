// Every sound the game names is a file the mixer can play, made at 44.1 kHz, never at full
// scale; the looped ones wrap without a jump and the track is stereo and long.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;

/// Each string literal of the line that names an .mp3 file.
void addSoundLiterals(const std::string& line, std::set<std::string>& names) {
    auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '.' || c == '-'; };
    for (size_t open = line.find('"'); open != std::string::npos;) {
        const size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string text = line.substr(open + 1, close - open - 1);
        if (text.size() > 4 && text.ends_with(".mp3") && std::all_of(text.begin(), text.end(), nameChar)) {
            names.insert(text);
            open = line.find('"', close + 1);
        } else {
            open = close;  // the closing quote may open the next literal
        }
    }
}

/// The sound names written out in the game's sources, and those it builds from a number.
std::set<std::string> namedSounds() {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(std::string(VM_SOURCE_DIR) + "/game")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            // Comments may speak of a name pattern rather than a file.
            const auto code = line.find_first_not_of(" \t");
            if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;
            addSoundLiterals(line, names);
        }
    }
    for (int n = 0; n < 9; ++n) names.insert("sounds/expressions/" + std::to_string(n) + ".mp3");
    for (int n = 0; n < 4; ++n) names.insert("sounds/ex_" + std::to_string(n) + ".mp3");
    for (int n = 1; n <= 5; ++n) names.insert("sounds/DressUp/speaking/" + std::to_string(n) + ".mp3");
    return names;
}

/// The effects the game plays looped.
const char* const kLoopedEffects[] = {
    "spa/drop.mp3",      "spa/shower.mp3",        "spa/towel.mp3",         "spa/combing.mp3",
    "spa/brush_hair.mp3", "spa/scissor.mp3",      "spa/staitner.mp3",      "spa/rubbing-sound.mp3",
    "spa/bubbles.mp3",   "spa/dryer.mp3",         "spa/tab.mp3",           "level3/needle.mp3",
    "level3/dust-clean.mp3", "level3/colour-rubing.mp3",
};

std::string resolve(const std::string& name) {
    for (const char* dir : {"", "Armatures/", "misc/", "scenes/", "sounds/", "promotion/"}) {
        const std::string p = std::string(VM_ASSET_DIR) + "/" + dir + name;
        if (fs::is_regular_file(p)) return p;
    }
    return "";
}

// ---- what a file is made of -----------------------------------------------------------------

/// Rate and channel count as the file itself states them.
struct Format {
    int rate = 0;
    int channels = 0;
};

/// The first MPEG audio frame header after an optional ID3v2 tag.
std::optional<Format> mp3Format(const std::vector<unsigned char>& b) {
    size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    for (; at + 4 <= b.size(); ++at) {
        if (b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) continue;
        const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int index = (b[at + 2] >> 2) & 3;
        if (version == 1 || index == 3) continue;
        static const int base[3] = {44100, 48000, 32000};
        const int rate = base[index] / (version == 3 ? 1 : version == 2 ? 2 : 4);
        return Format{rate, ((b[at + 3] >> 6) & 3) == 3 ? 1 : 2};
    }
    return std::nullopt;
}

std::optional<Format> fileFormat(const std::string& path) {
    if (path.ends_with(".wav")) {
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 len = 0;
        if (!SDL_LoadWAV(path.c_str(), &spec, &data, &len)) return std::nullopt;
        SDL_FreeWAV(data);
        return Format{spec.freq, spec.channels};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    return mp3Format(bytes);
}

/// The file as the mixer plays it: 16-bit stereo frames at the device's 44.1 kHz.
struct Decoded {
    Format format;
    std::vector<int16_t> samples;  // interleaved left, right
    double seconds() const { return samples.size() / 2.0 / kRate; }
};

/// Decodes through the mixer; returns an empty string or what is wrong.
std::string decode(const std::string& path, Decoded& out) {
    if (path.empty() || !fs::is_regular_file(path)) return "no such file";
    const auto format = fileFormat(path);
    if (!format) return "no audio header";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return std::string("the mixer cannot load it: ") + Mix_GetError();
    out.format = *format;
    out.samples.assign(reinterpret_cast<int16_t*>(chunk->abuf), reinterpret_cast<int16_t*>(chunk->abuf + chunk->alen));
    Mix_FreeChunk(chunk);
    return out.samples.empty() ? "it decodes to nothing" : "";
}

// ---- the checks, each giving what is wrong or nothing --------------------------------------

std::string rateFault(const Decoded& d) {
    return d.format.rate == kRate ? "" : "made at " + std::to_string(d.format.rate) + " Hz";
}

/// A sample at full scale means the waveform was clipped on its way in.
std::string clipFault(const Decoded& d) {
    const auto worst = std::count_if(d.samples.begin(), d.samples.end(), [](int16_t v) { return v >= 32700 || v <= -32700; });
    return worst == 0 ? "" : std::to_string(worst) + " samples at full scale";
}

/// The step from the last frame to the first must look like any other step of the sound.
std::string loopFault(const Decoded& d) {
    const size_t frames = d.samples.size() / 2;
    if (frames < 2) return "too short to loop";
    for (int c = 0; c < 2; ++c) {
        double sum = 0;
        for (size_t i = 1; i < frames; ++i) {
            const double step = d.samples[2 * i + c] - d.samples[2 * (i - 1) + c];
            sum += step * step;
        }
        const double typical = std::sqrt(sum / (frames - 1));
        const double jump = std::abs(double(d.samples[c]) - d.samples[2 * (frames - 1) + c]);
        if (jump > 4 * typical + 330)
            return "jumps by " + std::to_string(int(jump)) + " at the wrap (steps are about " + std::to_string(int(typical)) + ")";
    }
    return "";
}

std::string trackFault(const Decoded& d) {
    if (d.format.channels != 2) return "not stereo";
    if (d.seconds() < 60) return "repeats after " + std::to_string(d.seconds()) + " s";
    return "";
}

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The decoded samples are read as 16-bit stereo at 44.1 kHz below.
        asOpened_ = open_ && Mix_QuerySpec(&rate, &format, &channels) && rate == kRate && format == AUDIO_S16SYS && channels == 2;
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void SetUp() override {
        if (!open_) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
        ASSERT_TRUE(asOpened_) << "the mixer did not open as 16-bit stereo at 44.1 kHz";
    }
    static inline bool open_ = false;
    static inline bool asOpened_ = false;
};

TEST_F(Sounds, EveryNamedSoundIsA44kHzFileTheMixerPlaysUnclipped) {
    const std::set<std::string> names = namedSounds();
    EXPECT_GT(names.size(), 40u) << "the game's sound names were not found";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Decoded d;
        const std::string path = resolve(name);
        ASSERT_EQ(decode(path, d), "");
        EXPECT_LT(fs::file_size(path), (name == "bg.mp3" ? 2048u : 64u) * 1024u);
        EXPECT_EQ(rateFault(d), "");
        EXPECT_EQ(clipFault(d), "");
    }
}

TEST_F(Sounds, LoopedSoundsWrapWithoutAJump) {
    for (const std::string name : kLoopedEffects) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_EQ(decode(resolve("sounds/" + name), d), "");
        EXPECT_EQ(loopFault(d), "");
    }
}

TEST_F(Sounds, TheTrackIsAStereoLoopOfAMinuteOrMore) {
    const std::string path = resolve("bg.mp3");
    Decoded d;
    ASSERT_EQ(decode(path, d), "");
    EXPECT_EQ(rateFault(d), "");
    EXPECT_EQ(clipFault(d), "");
    EXPECT_EQ(trackFault(d), "");
    EXPECT_EQ(loopFault(d), "");
    Mix_Music* bg = Mix_LoadMUS(path.c_str());
    EXPECT_NE(bg, nullptr) << "the track loads as music: " << Mix_GetError();
    if (bg) Mix_FreeMusic(bg);
}

// ---- the checks on files made to fail them ---------------------------------------------------

/// A 16-bit WAV of `frames` frames whose channel value at frame i is f(i).
std::string writeWav(const std::string& name, int rate, int channels, size_t frames, double (*f)(size_t, int)) {
    // A folder of this process's own: the normal and the sanitizer suite may run at once.
    static const fs::path dir = testing_support::freshDir("sounds");
    const fs::path path = dir / (name + ".wav");
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) pcm.push_back(int16_t(std::lround(std::clamp(f(i * kRate / rate, c), -1.0, 1.0) * 32767)));
    auto le = [](std::ofstream& o, uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) o.put(char(v >> (8 * k)));
    };
    std::ofstream o(path, std::ios::binary);
    const uint32_t data = uint32_t(pcm.size() * 2);
    o.write("RIFF", 4), le(o, 36 + data, 4), o.write("WAVEfmt ", 8), le(o, 16, 4), le(o, 1, 2), le(o, channels, 2);
    le(o, rate, 4), le(o, rate * channels * 2, 4), le(o, channels * 2, 2), le(o, 16, 2), o.write("data", 4), le(o, data, 4);
    o.write(reinterpret_cast<const char*>(pcm.data()), data);
    return path.string();
}

// 441 Hz repeats every 100 samples, so a tone of 4400 samples loops cleanly.
double gentleTone(size_t i, int) { return 0.5 * std::sin(2 * M_PI * 441.0 * i / kRate); }
double loudSquare(size_t i, int) { return (i / 50) % 2 ? 1.2 : -1.2; }
double halfCycleShort(size_t i, int) { return 0.5 * std::cos(2 * M_PI * 441.0 * i / kRate); }

TEST_F(Sounds, EachCheckCatchesTheFaultItIsFor) {
    struct Case {
        const char* name;
        int rate, channels;
        size_t frames;
        double (*f)(size_t, int);
        std::string (*check)(const Decoded&);
        bool faulty;
    };
    const Case cases[] = {
        {"good_rate", kRate, 1, 4400, gentleTone, rateFault, false},
        {"low_rate", 22050, 1, 2205, gentleTone, rateFault, true},
        {"unclipped", kRate, 1, 4400, gentleTone, clipFault, false},
        {"clipped", kRate, 1, 4400, loudSquare, clipFault, true},
        {"seamless", kRate, 2, 4400, gentleTone, loopFault, false},
        {"ends_off_cycle", kRate, 1, 4400 + 50, halfCycleShort, loopFault, true},
        {"short_track", kRate, 2, 4400, gentleTone, trackFault, true},
        {"mono_track", kRate, 1, 4400, gentleTone, trackFault, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d;
        const std::string path = writeWav(c.name, c.rate, c.channels, c.frames, c.f);
        ASSERT_EQ(decode(path, d), "");
        EXPECT_EQ(!c.check(d).empty(), c.faulty) << c.check(d);
        fs::remove(path);
    }
    Decoded missing;
    EXPECT_EQ(decode(resolve("sounds/no-such-sound.mp3"), missing), "no such file");
}

TEST(SoundHeaders, RateAndChannelsAreReadFromTheFirstFrame) {
    struct Case {
        std::vector<unsigned char> bytes;
        int rate, channels;
    };
    const Case cases[] = {
        {{0xff, 0xfb, 0x90, 0xc4}, 44100, 1},                          // MPEG-1, mono
        {{0xff, 0xfb, 0x94, 0x44}, 48000, 2},                          // MPEG-1, joint stereo
        {{0xff, 0xf3, 0x80, 0xc4}, 22050, 1},                          // MPEG-2
        {{0xff, 0xe3, 0x80, 0x04}, 11025, 2},                          // MPEG-2.5
        {{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 2, 0xff, 0xfb, 0xff, 0xfb, 0x90, 0x04}, 44100, 2},  // tag skipped
    };
    for (const Case& c : cases) {
        const auto f = mp3Format(c.bytes);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->rate, c.rate);
        EXPECT_EQ(f->channels, c.channels);
    }
    EXPECT_FALSE(mp3Format({'R', 'I', 'F', 'F', 0, 0, 0, 0}).has_value());
}

}  // namespace
