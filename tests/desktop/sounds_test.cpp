// Every sound the game names is a file the mixer can play.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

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
    return names;
}

std::string resolve(const std::string& name) {
    for (const char* dir : {"", "Armatures/", "misc/", "scenes/", "sounds/", "promotion/"}) {
        const std::string p = std::string(VM_ASSET_DIR) + "/" + dir + name;
        if (fs::is_regular_file(p)) return p;
    }
    return "";
}

TEST(Sounds, EveryNamedSoundIsASmallFileTheMixerLoads) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    const std::set<std::string> names = namedSounds();
    EXPECT_GT(names.size(), 40u) << "the game's sound names were not found";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = resolve(name);
        ASSERT_FALSE(path.empty()) << "no file for " << name;
        EXPECT_LT(fs::file_size(path), 64u * 1024u);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);
    }
    Mix_Music* bg = Mix_LoadMUS(resolve("bg.mp3").c_str());
    EXPECT_NE(bg, nullptr) << "the background track loads as music";
    if (bg) Mix_FreeMusic(bg);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
