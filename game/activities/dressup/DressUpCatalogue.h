#pragma once
// The dress-up items as data: six categories of twelve items on four pages of three, where each
// category is worn on the kitty, and where a dropped item flies to.

#include <array>
#include <string>

#include "engine/core/math.h"

namespace game::dressup {

inline constexpr int kFirstCategoryButton = 0;
inline constexpr int kCategoryButtons = 6;
inline constexpr int kCategories = 6;
inline constexpr int kPages = 4;
inline constexpr int kSlots = 3;
inline constexpr int kItemsPerCategory = kPages * kSlots;

struct Category {
    const char* part;       // path of the part below "kitty1"
    engine::Vec2 flyTo;     // where a dropped item flies before the part shows it
    bool shownAtStart;
};

inline constexpr std::array<Category, kCategories> kCategoryTable{{
    {"centreBone/upperdressBone/upperdress", {487, 222}, true},
    {"centreBone/lowerDressBone/lowerDress_0", {484, 168}, true},
    {"centreBone/faceBone/hairBone/ribbon", {473, 454}, false},
    {"centreBone/faceBone/glassesBone/glasses", {487, 353}, false},
    {"centreBone/upperdressBone/necklace", {487, 266}, false},
    {"centreBone/rightArmBone1/rightArmBone2/bracalet", {499, 236}, false},
}};

/// Thumbnail centres inside "grid", slot 0 at the top.
inline constexpr std::array<engine::Vec2, kSlots> kSlotPositions{{{72, 351}, {72, 238}, {72, 125}}};

/// Where the held item rests, out of sight, when it is not dragged.
inline constexpr engine::Vec2 kItemRest{797, 276};

/// "DressUp/item_" + c + "/".
std::string folder(int category);
/// The panel picture of item n (1..12).
std::string thumbnailPicture(int category, int n);
/// The picture the kitty wears for item n (1..12).
std::string itemPicture(int category, int n);

/// Item number 1..12 shown on a page in a slot.
constexpr int itemNumber(int page, int slot) { return kSlots * page + slot + 1; }
constexpr int pageOf(int n) { return (n - 1) / kSlots; }
constexpr int slotOf(int n) { return (n - 1) % kSlots; }

/// The page "up" leads to, wrapping from the last to the first.
constexpr int pageUp(int page) { return (page + 1) % kPages; }
/// The page "down" leads to, wrapping from the first to the last.
constexpr int pageDown(int page) { return page - 1 == -1 ? kPages - 1 : page - 1; }

}  // namespace game::dressup
