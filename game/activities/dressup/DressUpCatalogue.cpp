/*
 * Builds relative picture paths from category and item number: category 2, item 7 gives
 * DressUp/item_2/small/7.png for the panel.
 */
#include "game/activities/dressup/DressUpCatalogue.h"

namespace game::dressup {

std::string folder(int category) { return "DressUp/item_" + std::to_string(category) + "/"; }

std::string thumbnailPicture(int category, int n) { return folder(category) + "small/" + std::to_string(n) + ".png"; }

std::string itemPicture(int category, int n) { return folder(category) + std::to_string(n) + ".png"; }

}  // namespace game::dressup
