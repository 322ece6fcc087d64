// The browser build's entry: the page has mounted the data folder and loaded the assets.

#include "engine/web/web.h"
#include "game/app/GameApplication.h"

int main() {
    engine::web::run([] { return std::make_unique<game::GameApplication>(); });
    return 0;
}
