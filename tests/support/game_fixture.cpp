#include "tests/support/game_fixture.h"

#include <cmath>

#include "engine/headless/services.h"
#include "game/app/SceneDirectory.h"
#include "game/base/SearchPaths.h"
#include "tests/support/scenario.h"

namespace testing_support {

void GameTest::makeEngine(const std::string& assets) {
    engine_.reset();
    clearTrace();
    data_ = freshDir("game");
    engine_ = std::make_unique<engine::Engine>(assets, data_, engine::headless::makeServices(data_, true));
    game::addSearchPaths(engine_->files());
    game::installSceneDirectory();
    engine_->trace().setSink([this](const std::string& line) {
        lines_.push_back(line);
        json_error_t err;
        if (json_t* j = json_loads(line.c_str(), 0, &err)) trace_.emplace_back(j);
    });
}

std::string GameTest::runningClass() const {
    engine::Scene* s = running();
    return s ? s->className() : "";
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->director().tick();
}

void GameTest::seconds(double s) { frames(int(std::lround(s * 30))); }

bool GameTest::until(const std::function<bool()>& cond, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (cond()) return true;
        frames(1);
    }
    return cond();
}

engine::Node* GameTest::node(const std::string& path) const {
    engine::Scene* s = running();
    return s ? s->findPath(path) : nullptr;
}

engine::Vec2 GameTest::at(const std::string& path) const {
    engine::Node* n = node(path);
    EXPECT_NE(n, nullptr) << path;
    return n ? n->worldBoundingBox().center() : engine::Vec2{};
}

bool GameTest::tap(engine::Vec2 p) {
    const bool claimed = down(p);
    up(p);
    return claimed;
}

void GameTest::moves(engine::Vec2 p, int n, float r) {
    for (int i = 0; i < n; ++i) move({p.x + (i % 2 == 0 ? r : -r), p.y});
}

void GameTest::rub(const std::string& from, const std::string& over, int n) {
    down(at(from));
    moves(at(over), n);
    up(at(over));
}

bool GameTest::gateOpen() const { return engine_->store().getBool("touchState", true); }

std::vector<json_t*> GameTest::since(size_t from, const std::string& ev, const char* field,
                                     const std::string& value) const {
    std::vector<json_t*> out;
    for (size_t i = from; i < trace_.size(); ++i) {
        json_t* e = trace_[i].get();
        if (str(e, "ev") == ev && (!field || str(e, field) == value)) out.push_back(e);
    }
    return out;
}

long GameTest::lineOf(const std::string& fragment) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].find(fragment) != std::string::npos) return long(i);
    return -1;
}

int GameTest::linesWith(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(fragment) != std::string::npos;
    return n;
}

}  // namespace testing_support
