// Every sound the game names is a file the mixer can play.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

/// The sound names written out in the game's sources, and those it builds from a number.
std::set<std::string> namedSounds() {
    std::set<std::string> names;
    const std::regex literal(R"re("([A-Za-z0-9_/.-]+\.mp3)")re");
    for (const auto& e : fs::recursive_directory_iterator(std::string(VM_SOURCE_DIR) + "/game")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            // Comments may speak of a name pattern rather than a file.
            const auto code = line.find_first_not_of(" \t");
            if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) names.insert((*m)[1]);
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
