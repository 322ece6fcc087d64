/*
 * Builds the constant tables that drive the spa: the opening cues, three tap steps, twelve rubbing
 * tools and the chain of fifteen steps that joins them. The tables hold no game state; they name
 * it through pointers to members of Flags, so whoever runs the cues supplies the object. Control
 * passes along the chain through those flags: the opening arms the paste, the closing cues of a
 * step arm the next one, and the tub ends with finish() instead. Each table is a function-local
 * static, built on first call and returned by const reference, and steps() keeps pointers into the
 * others.
 */
#include "game/activities/spa/SpaSteps.h"

namespace game::spa {

using namespace cue;

namespace {

constexpr const char* kSelection = "sounds/selection.mp3";
// A voice line belongs to the completion that arms the tool, not to the tool's own row: both
// rinses play kTowelVoice as they set a towel flag.
constexpr const char* kTowelVoice = "sounds/spa/speaking/towel.mp3";
constexpr const char* kOilVoice = "sounds/spa/speaking/oil.mp3";
constexpr const char* kHandRubVoice = "sounds/spa/speaking/handRub.mp3";
constexpr const char* kConditionerVoice = "sounds/spa/speaking/conditioner.mp3";
constexpr const char* kDryerVoice = "sounds/spa/speaking/dryer.mp3";
// These four fill the workSound field rather than a cue, and no rubbing row carries a stopSounds()
// cue to end them.
constexpr const char* kRubbing = "sounds/spa/rubbing-sound.mp3";
constexpr const char* kShower = "sounds/spa/shower.mp3";
constexpr const char* kTowel = "sounds/spa/towel.mp3";
constexpr const char* kDrop = "sounds/spa/drop.mp3";

// Shared by six tools. The conditioner rub points at the same spot for the dryer but writes 519,
// 446 out again, so moving this hint leaves that pointer behind.
constexpr engine::Vec2 kFurHint{519, 446};

// The zeroed change still names a real layer, dustteeth, so kind has to be tested before change is
// used.
Threshold none() { return {}; }

// Armed by a count instead of a bool. The immediate cues put pasteReady back to 0, so the step is
// disarmed while its sequence still runs, and they end the pulse begun by the opening. The waits
// add up to 0.666 + 1.0 + 0.666 + 0.5 = 2.832 s before brushReady is set.
const TapStep& pasteTap() {
    static const TapStep step{
        "toothpaste", "paste", false, nullptr, &Flags::pasteReady,
        {sound(kSelection), stopActions("paste"), setCount(&Flags::pasteReady, 0)},
        nullptr,
        {scene("pasteDrop"), wait(0.666), sound("sounds/spa/paste.mp3"), wait(1.0), stopSounds(), sparkle(),
         wait(0.666), kitty("teethAni"), expression(), wait(0.5), pulse("brush"), set(&Flags::brushReady)},
    };
    return step;
}

// Clears its own flag at once and hides the pointer that the conditioner rub put up. The sequence
// then takes 9.666 s to arm the soap, the looped dryer sound filling the 5 s in the middle.
// Breathing is held at frame 0 for the second in which "tableCome" and "sinkCome" start, then
// loops again.
const TapStep& dryerTap() {
    static const TapStep step{
        "dryer", "dryerBtn", true, &Flags::dryerReady, nullptr,
        {sound(kSelection), handHide(), scene("dryerOn"), kittyPause(300), clear(&Flags::dryerReady)},
        nullptr,
        {wait(1.0), soundLoop("sounds/spa/dryer.mp3"), wait(5.0), stopSounds(), sparkle(), wait(0.666),
         kitty("ani2"), expression(), wait(1.0), breathPause(0), kitty("tableCome"), scene("sinkCome"), wait(1.0),
         breathLoop("breathing1"), scene("soapCome2"), wait(1.0), sceneLoop("soappAni2"), set(&Flags::soapReady)},
    };
    return step;
}

// The sequence runs on the foam node because fadeOut acts on the node that runs it; with a null
// path the whole layer would fade. The looped sound lasts as long as the 5 s fade and is stopped
// right after it. finish() comes 5.0 + 0.666 + 2.0 = 7.666 s after the start.
const TapStep& tubTap() {
    static const TapStep step{
        "tub", "dummyTab", false, nullptr, &Flags::tubReady,
        {sound(kSelection), handHide(), kittyLoop("waterFall"), setCount(&Flags::tubReady, 0)},
        "kitty1/centreBone/leftArmBone1/leftArmBone2/foam",
        {soundLoop("sounds/spa/tab.mp3"), fadeOut(5.0), stopSounds(), sparkle(), wait(0.666), kittyPause(749),
         expression(), wait(2.0), finish()},
    };
    return step;
}

}  // namespace

// Starts the chain: Flags begin clear, and this is the one cue list that raises pasteReady, 0.7 +
// 1.3 = 2.0 s in.
const Cues& openingSequence() {
    static const Cues cues{wait(0.7),  sound("sounds/spa/speaking/start1.mp3"), scene("toolsCome"), wait(1.3),
                           pulse("paste"), setCount(&Flags::pasteReady, 1), sound("sounds/spa/speaking/paste.mp3")};
    return cues;
}

// Rows are positional, so values must follow the field order of RubTool, and row order is relied
// on by moveOrder() and steps(). Whatever pickUp changes, both endings undo: a hidden node is
// swapped back, a tilt returns to 0.1, and a row that scales its tool has a restingScale (steamer
// 0.9, then 0.6535). Release also restarts the animation or pulse that offers the tool and opens
// the gate last. Finals set exact opacities because perMove only steps them by 1. A fill step is
// 0.004, so a threshold of 0.6 takes about 150 contact moves. Both "handRub" rows share a node and
// differ by their flags.
const std::vector<RubTool>& rubTools() {
    using T = Threshold::Kind;
    // clang-format off
    static const std::vector<RubTool> tools{
        {"teeth brushing",
         "brush", &Flags::brushReady, &Flags::brushHeld, std::nullopt, {stopActions("brush")}, engine::Vec2{547, 292},
         "brush", "dummyteeth", kRubbing, nullptr, "bubbles", nullptr,
         {{Layer::dustteeth, -1}, {Layer::foamteeth, +1}}, {T::transparent, 0.6, {Layer::brushPaste, 0}}, false, false,
         {{Layer::dustteeth, 0}, {Layer::foamteeth, 255}}, true, {"bubbles"},
         {744.48f, 122.87f}, {wait(0.2), expression(), wait(1.0), sceneLoop("showerAni"), set(&Flags::showerReady)},
         {"bubbles"}, false, {744.48f, 122.87f}, {wait(0.2), pulse("brush"), openGate()}, std::nullopt},

        {"teeth rinse",
         "shower", &Flags::showerReady, &Flags::showerHeld, 120, {hide("shower"), show("shower1")}, engine::Vec2{556, 412},
         "shower1", "dummyHead", kShower, "ani2", "showerDrop", nullptr,
         {{Layer::waterteeth, +1}, {Layer::foamteeth, -1}}, none(), false, false,
         {{Layer::foamteeth, 0}, {Layer::waterteeth, 255}}, true, {"showerDrop"},
         {504, 87}, {wait(0.2), hide("shower1"), show("shower"), kitty("ani1"), expression(), wait(1.0),
                     sceneLoop("towelAni"), set(&Flags::towelReady), sound(kTowelVoice)},
         {"showerDrop"}, true, {504.9f, 87.98f},
         {wait(0.2), hide("shower1"), show("shower"), sceneLoop("showerAni"), openGate()}, std::nullopt},

        {"teeth drying",
         "towel", &Flags::towelReady, &Flags::towelHeld, 170, {hide("towel"), show("towel1")}, engine::Vec2{556, 412},
         "towel1", "dummyHead", kTowel, nullptr, nullptr, nullptr,
         {{Layer::waterteeth, -1}}, none(), true, false,
         {{Layer::waterteeth, 0}}, false, {},
         {250, 126}, {wait(0.2), hide("towel1"), show("towel"), expression(), wait(1.0), scene("toolsGo"), wait(1.0),
                      scene("bgChange"), wait(1.0), sceneLoop("shampooAni"), set(&Flags::shampooReady)},
         {}, true, {250, 126}, {wait(0.2), hide("towel1"), show("towel"), sceneLoop("towelAni"), openGate()},
         std::nullopt},

        {"shampoo",
         "shampoo", &Flags::shampooReady, &Flags::shampooHeld, 320, {rotation("shampoo", 33)}, kFurHint,
         "shampoo", "dummyHead_0", kDrop, "ani2", "shampooDrop", "shampooBubbles",
         {{Layer::headFoam, +1}}, none(), false, false,
         {{Layer::headFoam, 255}}, true, {"shampooDrop", "shampooBubbles"},
         {905, 411}, {wait(0.2), rotation("shampoo", 0.1f), kitty("ani1"), expression(), wait(1.0),
                      sceneLoop("showerAni2"), set(&Flags::shower2Ready)},
         {"shampooDrop", "shampooBubbles"}, true, {905, 411},
         {wait(0.2), rotation("shampoo", 0.1f), sceneLoop("shampooAni"), openGate()}, std::nullopt},

        {"fur rinse",
         "shower2", &Flags::shower2Ready, &Flags::shower2Held, 370, {scale("shower2", 1.0f), show("shower2")}, kFurHint,
         "shower2", "dummyHead_0", kShower, "ani2", "showerDrop_0", nullptr,
         {{Layer::waterDrops, +1}, {Layer::headFoam, -1}}, none(), false, false,
         {{Layer::headFoam, 0}, {Layer::waterDrops, 255}}, true, {"showerDrop_0"},
         {871, 265}, {wait(0.2), kitty("ani1"), expression(), wait(1.0), sceneLoop("towelAni2"),
                      set(&Flags::towel2Ready), sound(kTowelVoice)},
         {"showerDrop_0"}, true, {871, 265}, {wait(0.2), sceneLoop("showerAni2"), openGate()}, 0.4735f},

        {"fur drying",
         "towel2", &Flags::towel2Ready, &Flags::towel2Held, 420, {hide("towel2"), show("towel22")}, kFurHint,
         "towel22", "dummyHead_0", kTowel, nullptr, nullptr, nullptr,
         {{Layer::waterDrops, -1}}, none(), true, false,
         {{Layer::waterDrops, 0}}, false, {},
         {898, 273}, {wait(0.2), hide("towel22"), show("towel2"), expression(), kitty("ani1"), wait(1.0),
                      sceneLoop("seamerAni"), set(&Flags::steamerReady)},
         {}, true, {898, 273}, {wait(0.2), hide("towel22"), show("towel2"), sceneLoop("towelAni2"), openGate()},
         std::nullopt},

        {"steam",
         "steamer", &Flags::steamerReady, &Flags::steamerHeld, 470, {scale("steamer", 0.9f)}, kFurHint,
         "steamer", "dummyHead_0", "sounds/spa/staitner.mp3", "ani4", "steamerparticle", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"steamerparticle"},
         {904.88f, 119.15f}, {kitty("ani1"), expression(), wait(1.0), wait(1.0), scene("oilCome"), wait(1.0),
                              sceneLoop("oilAni"), set(&Flags::oilReady), sound(kOilVoice)},
         {"steamerparticle"}, true, {904.88f, 119.15f}, {wait(0.2), sceneLoop("seamerAni"), openGate()}, 0.6535f},

        {"oil",
         "oil", &Flags::oilReady, &Flags::oilHeld, 570, {scale("oil", 1.0f), rotation("oil", -28)}, kFurHint,
         "oil", "dummyHead_0", kDrop, "ani2", "oilDrop", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"oilDrop"},
         {901, 136.62f}, {wait(0.2), rotation("oil", 0.1f), kitty("ani1"), expression(), wait(1.0),
                          sceneLoop("handRubAni1"), set(&Flags::handRubReady), sound(kHandRubVoice)},
         {"oilDrop"}, true, {901, 136.62f}, {wait(0.2), rotation("oil", 0.1f), sceneLoop("oilAni"), openGate()},
         0.5378f},

        {"oil rub",
         "handRub", &Flags::handRubReady, &Flags::handRubHeld, 620, {}, std::nullopt,
         "handRub", "dummyHead_0", kRubbing, nullptr, "paintStar", nullptr,
         {{Layer::oil, +1}}, {T::step, 0.7, {Layer::oil, -1}}, false, true,
         {{Layer::oil, 0}}, false, {"paintStar"},
         {457, 382}, {kitty("ani2"), expression(), wait(1.0), sceneLoop("conditionerAni"),
                      set(&Flags::conditionerReady), sound(kConditionerVoice)},
         {"shampooBubbles"}, true, {457.32f, 382}, {sceneLoop("handRubAni1"), openGate()}, std::nullopt},

        {"conditioner",
         "conditioner", &Flags::conditionerReady, &Flags::conditionerHeld, 720,
         {scale("conditioner", 1.0f), rotation("conditioner", -28)}, kFurHint,
         "conditioner", "dummyHead_0", kDrop, "ani2", "conditionerDrop", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"conditionerDrop"},
         {894, 140}, {wait(0.2), rotation("conditioner", 0.1f), kitty("ani1"), expression(), wait(1.0),
                      sceneLoop("handRubAni2"), set(&Flags::handRub2Ready), sound(kHandRubVoice)},
         {"conditionerDrop"}, true, {894.84f, 140.82f},
         {wait(0.2), rotation("conditioner", 0.1f), sceneLoop("conditionerAni"), openGate()}, 0.3912f},

        {"conditioner rub",
         "handRub", &Flags::handRub2Ready, &Flags::handRub2Held, 770, {}, std::nullopt,
         "handRub", "dummyHead_0", kRubbing, nullptr, "paintStar", nullptr,
         {{Layer::gel, +1}}, {T::step, 0.7, {Layer::gel, -1}}, false, true,
         {{Layer::gel, 0}}, false, {"paintStar"},
         {457, 382}, {kitty("ani2"), expression(), wait(1.0), scene("dryerCme"), wait(1.0), hand(519, 446),
                      set(&Flags::dryerReady), kittyPause(300), sound(kDryerVoice)},
         {"shampooBubbles"}, true, {457.32f, 382}, {sceneLoop("handRubAni2"), openGate()}, std::nullopt},

        {"soap",
         "soap", &Flags::soapReady, &Flags::soapHeld, 1200, {}, engine::Vec2{493, 145},
         "soap", "dummyHands", "sounds/spa/bubbles.mp3", nullptr, "bubblesSoap2", nullptr,
         {{Layer::armFoam, +1}}, none(), false, false,
         {{Layer::armFoam, 255}}, true, {"bubblesSoap2"},
         {757.11f, 131.12f}, {wait(0.2), expression(), wait(1.0), hand(309, 130), setCount(&Flags::tubReady, 1)},
         {"bubblesSoap2"}, true, {757.11f, 131.12f}, {wait(0.2), sceneLoop("soappAni2"), openGate()}, std::nullopt},
    };
    // clang-format on
    return tools;
}

// Holds each index of rubTools() once. Adding, removing or reordering a row there means
// renumbering here, since a tool left out would not be examined on a move.
const std::vector<int>& moveOrder() {
    // brush, shampoo, first shower, first towel, then the rest in chain order
    static const std::vector<int> order{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    return order;
}

// Each entry has exactly one of its two pointers set. The count is 1 paste + 11 tools + dryer +
// soap + tub = 15.
const std::vector<Step>& steps() {
    static const std::vector<Step> chain = [] {
        // Must stay a reference: the chain stores addresses of these elements, and a local copy
        // would leave them dangling once the lambda returns.
        const auto& t = rubTools();
        std::vector<Step> s{{&pasteTap(), nullptr}};
        // Rows 0 to 10, teeth brushing to conditioner rub, come before the dryer; row 11, the
        // soap, follows it. A row inserted earlier shifts this split and the literal 11 below.
        for (int i = 0; i < 11; ++i) s.push_back({nullptr, &t[i]});
        s.push_back({&dryerTap(), nullptr});
        s.push_back({nullptr, &t[11]});
        s.push_back({&tubTap(), nullptr});
        return s;
    }();
    return chain;
}

}  // namespace game::spa
