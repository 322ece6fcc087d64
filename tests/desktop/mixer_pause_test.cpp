// Sound while the app is away: every effect and the track pause, and play on when it is back.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/services.h"
#include "engine/mixer/mixer_audio.h"
#include "tests/support/scenario.h"

namespace {

class MixerPause : public ::testing::Test {
protected:
    void SetUp() override {
        // A device that plays into nothing, on any machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        Mix_AllocateChannels(8);
        const std::string dir = testing_support::freshDir("mixer");
        engine::EngineServices services;
        services.store = engine::runtime::makeStore(dir, true);
        services.audio = std::make_unique<engine::runtime::SilentAudio>();
        services.capture = std::make_unique<engine::runtime::FrameCapture>();
        services.platform = std::make_unique<engine::runtime::ConsolePlatform>(false);
        services.pictures = std::make_unique<engine::PngDecoder>();
        engine_ = std::make_unique<engine::Engine>(VM_ASSET_DIR, dir, std::move(services));
        engine_->files().addSearchPath("sounds");
        audio_ = std::make_unique<engine::MixerAudio>(true);
    }
    void TearDown() override {
        audio_.reset();
        engine_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    /// Channels that play and are not paused.
    static int sounding() {
        int n = 0;
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c) n += Mix_Playing(c) && !Mix_Paused(c);
        return n;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::MixerAudio> audio_;
};

TEST_F(MixerPause, EveryEffectAndTheTrackPauseAndResumeButWhatTheGamePausedStaysPaused) {
    audio_->playBackgroundMusic("bg.mp3", true);
    audio_->playEffect("spa/shower.mp3", true, 1, 0, 1);
    audio_->playEffect("spa/dryer.mp3", true, 1, 0, 1);
    const unsigned held = audio_->playEffect("spa/bubbles.mp3", true, 1, 0, 1);
    audio_->pauseEffect(held);
    ASSERT_EQ(sounding(), 2);
    ASSERT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());

    audio_->pauseAll();
    EXPECT_EQ(sounding(), 0) << "a looped sound plays on while the app is hidden";
    EXPECT_TRUE(Mix_PausedMusic());
    // Asked for while away: it waits too.
    audio_->playEffect("spa/towel.mp3", true, 1, 0, 1);
    EXPECT_EQ(sounding(), 0);

    audio_->resumeAll();
    EXPECT_EQ(sounding(), 3);
    EXPECT_FALSE(Mix_PausedMusic());
    audio_->resumeEffect(held);
    EXPECT_EQ(sounding(), 4) << "the game's own pause is its to end";
}

}  // namespace
