#include "game/activities/spa/SpaSteps.h"

namespace game::spa {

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

const TapStep& pasteTap() {
    static const TapStep step{
        .title = "toothpaste",
        .node = "paste",
        .readyCount = &Flags::pasteReady,
        .atOnce = {cue::sound(kSelection), cue::stopActions("paste"), cue::setCount(&Flags::pasteReady, 0)},
        .sequence = {cue::scene("pasteDrop"), cue::wait(0.666), cue::sound("sounds/spa/paste.mp3"), cue::wait(1.0),
            cue::stopSounds(), cue::sparkle(), cue::wait(0.666), cue::kitty("teethAni"), cue::expression(),
            cue::wait(0.5), cue::pulse("brush"), cue::set(&Flags::brushReady)},
    };
    return step;
}

const TapStep& dryerTap() {
    static const TapStep step{
        .title = "dryer",
        .node = "dryerBtn",
        .inParentSpace = true,
        .ready = &Flags::dryerReady,
        .atOnce = {cue::sound(kSelection), cue::handHide(), cue::scene("dryerOn"), cue::kittyPause(300),
            cue::clear(&Flags::dryerReady)},
        .sequence = {cue::wait(1.0), cue::soundLoop("sounds/spa/dryer.mp3"), cue::wait(5.0), cue::stopSounds(),
            cue::sparkle(), cue::wait(0.666), cue::kitty("ani2"), cue::expression(), cue::wait(1.0),
            cue::breathPause(0), cue::kitty("tableCome"), cue::scene("sinkCome"), cue::wait(1.0),
            cue::breathLoop("breathing1"), cue::scene("soapCome2"), cue::wait(1.0),
            cue::sceneLoop("soappAni2"), cue::set(&Flags::soapReady)},
    };
    return step;
}

const TapStep& tubTap() {
    static const TapStep step{
        .title = "tub",
        .node = "dummyTab",
        .readyCount = &Flags::tubReady,
        .atOnce = {cue::sound(kSelection), cue::handHide(), cue::kittyLoop("waterFall"),
            cue::setCount(&Flags::tubReady, 0)},
        .runOn = "kitty1/centreBone/leftArmBone1/leftArmBone2/foam",
        .sequence = {cue::soundLoop("sounds/spa/tab.mp3"), cue::fadeOut(5.0), cue::stopSounds(), cue::sparkle(),
            cue::wait(0.666), cue::kittyPause(749), cue::expression(), cue::wait(2.0), cue::finish()},
    };
    return step;
}

}  // namespace

const Cues& openingSequence() {
    static const Cues cues{cue::wait(0.7),          cue::sound("sounds/spa/speaking/start1.mp3"),
                           cue::scene("toolsCome"), cue::wait(1.3),
                           cue::pulse("paste"),     cue::setCount(&Flags::pasteReady, 1),
                           cue::sound("sounds/spa/speaking/paste.mp3")};
    return cues;
}

const std::vector<RubTool>& rubTools() {
    using T = Threshold::Kind;
    static const std::vector<RubTool> tools{
        {
            .title = "teeth brushing",
            .testNode = "brush",
            .ready = &Flags::brushReady,
            .held = &Flags::brushHeld,
            .pickUp = {cue::stopActions("brush")},
            .hint = engine::Vec2{547, 292},
            .dragged = "brush",
            .target = "dummyteeth",
            .workSound = kRubbing,
            .emitter = "bubbles",
            .perMove = {{Layer::dustteeth, -1}, {Layer::foamteeth, +1}},
            .threshold = {.kind = T::transparent, .above = 0.6, .change = {Layer::brushPaste, 0}},
            .finals = {{Layer::dustteeth, 0}, {Layer::foamteeth, 255}},
            .makeup = true,
            .stopAtCompletion = {"bubbles"},
            .returnPoint = {744.48f, 122.87f},
            .completion = {cue::wait(0.2), cue::expression(), cue::wait(1.0), cue::sceneLoop("showerAni"),
                cue::set(&Flags::showerReady)},
            .stopAtRelease = {"bubbles"},
            .releasePoint = {744.48f, 122.87f},
            .release = {cue::wait(0.2), cue::pulse("brush"), cue::openGate()},
        },
        {
            .title = "teeth rinse",
            .testNode = "shower",
            .ready = &Flags::showerReady,
            .held = &Flags::showerHeld,
            .restFrame = 120,
            .pickUp = {cue::hide("shower"), cue::show("shower1")},
            .hint = engine::Vec2{556, 412},
            .dragged = "shower1",
            .target = "dummyHead",
            .workSound = kShower,
            .kittyAction = "ani2",
            .emitter = "showerDrop",
            .perMove = {{Layer::waterteeth, +1}, {Layer::foamteeth, -1}},
            .finals = {{Layer::foamteeth, 0}, {Layer::waterteeth, 255}},
            .makeup = true,
            .stopAtCompletion = {"showerDrop"},
            .returnPoint = {504, 87},
            .completion = {cue::wait(0.2), cue::hide("shower1"), cue::show("shower"), cue::kitty("ani1"),
                cue::expression(), cue::wait(1.0), cue::sceneLoop("towelAni"), cue::set(&Flags::towelReady),
                cue::sound(kTowelVoice)},
            .stopAtRelease = {"showerDrop"},
            .pausesKitty = true,
            .releasePoint = {504.9f, 87.98f},
            .release = {cue::wait(0.2), cue::hide("shower1"), cue::show("shower"), cue::sceneLoop("showerAni"),
                cue::openGate()},
        },
        {
            .title = "teeth drying",
            .testNode = "towel",
            .ready = &Flags::towelReady,
            .held = &Flags::towelHeld,
            .restFrame = 170,
            .pickUp = {cue::hide("towel"), cue::show("towel1")},
            .hint = engine::Vec2{556, 412},
            .dragged = "towel1",
            .target = "dummyHead",
            .workSound = kTowel,
            .perMove = {{Layer::waterteeth, -1}},
            .trailFollows = true,
            .finals = {{Layer::waterteeth, 0}},
            .returnPoint = {250, 126},
            .completion = {cue::wait(0.2), cue::hide("towel1"), cue::show("towel"), cue::expression(),
                cue::wait(1.0), cue::scene("toolsGo"), cue::wait(1.0), cue::scene("bgChange"), cue::wait(1.0),
                cue::sceneLoop("shampooAni"), cue::set(&Flags::shampooReady)},
            .pausesKitty = true,
            .releasePoint = {250, 126},
            .release = {cue::wait(0.2), cue::hide("towel1"), cue::show("towel"), cue::sceneLoop("towelAni"),
                cue::openGate()},
        },
        {
            .title = "shampoo",
            .testNode = "shampoo",
            .ready = &Flags::shampooReady,
            .held = &Flags::shampooHeld,
            .restFrame = 320,
            .pickUp = {cue::rotation("shampoo", 33)},
            .hint = kFurHint,
            .dragged = "shampoo",
            .target = "dummyHead_0",
            .workSound = kDrop,
            .kittyAction = "ani2",
            .emitter = "shampooDrop",
            .emitterPartner = "shampooBubbles",
            .perMove = {{Layer::headFoam, +1}},
            .finals = {{Layer::headFoam, 255}},
            .makeup = true,
            .stopAtCompletion = {"shampooDrop", "shampooBubbles"},
            .returnPoint = {905, 411},
            .completion = {cue::wait(0.2), cue::rotation("shampoo", 0.1f), cue::kitty("ani1"), cue::expression(),
                cue::wait(1.0), cue::sceneLoop("showerAni2"), cue::set(&Flags::shower2Ready)},
            .stopAtRelease = {"shampooDrop", "shampooBubbles"},
            .pausesKitty = true,
            .releasePoint = {905, 411},
            .release = {cue::wait(0.2), cue::rotation("shampoo", 0.1f), cue::sceneLoop("shampooAni"),
                cue::openGate()},
        },
        {
            .title = "fur rinse",
            .testNode = "shower2",
            .ready = &Flags::shower2Ready,
            .held = &Flags::shower2Held,
            .restFrame = 370,
            .pickUp = {cue::scale("shower2", 1.0f), cue::show("shower2")},
            .hint = kFurHint,
            .dragged = "shower2",
            .target = "dummyHead_0",
            .workSound = kShower,
            .kittyAction = "ani2",
            .emitter = "showerDrop_0",
            .perMove = {{Layer::waterDrops, +1}, {Layer::headFoam, -1}},
            .finals = {{Layer::headFoam, 0}, {Layer::waterDrops, 255}},
            .makeup = true,
            .stopAtCompletion = {"showerDrop_0"},
            .returnPoint = {871, 265},
            .completion = {cue::wait(0.2), cue::kitty("ani1"), cue::expression(), cue::wait(1.0),
                cue::sceneLoop("towelAni2"), cue::set(&Flags::towel2Ready), cue::sound(kTowelVoice)},
            .stopAtRelease = {"showerDrop_0"},
            .pausesKitty = true,
            .releasePoint = {871, 265},
            .release = {cue::wait(0.2), cue::sceneLoop("showerAni2"), cue::openGate()},
            .restingScale = 0.4735f,
        },
        {
            .title = "fur drying",
            .testNode = "towel2",
            .ready = &Flags::towel2Ready,
            .held = &Flags::towel2Held,
            .restFrame = 420,
            .pickUp = {cue::hide("towel2"), cue::show("towel22")},
            .hint = kFurHint,
            .dragged = "towel22",
            .target = "dummyHead_0",
            .workSound = kTowel,
            .perMove = {{Layer::waterDrops, -1}},
            .trailFollows = true,
            .finals = {{Layer::waterDrops, 0}},
            .returnPoint = {898, 273},
            .completion = {cue::wait(0.2), cue::hide("towel22"), cue::show("towel2"), cue::expression(),
                cue::kitty("ani1"), cue::wait(1.0), cue::sceneLoop("seamerAni"), cue::set(&Flags::steamerReady)},
            .pausesKitty = true,
            .releasePoint = {898, 273},
            .release = {cue::wait(0.2), cue::hide("towel22"), cue::show("towel2"), cue::sceneLoop("towelAni2"),
                cue::openGate()},
        },
        {
            .title = "steam",
            .testNode = "steamer",
            .ready = &Flags::steamerReady,
            .held = &Flags::steamerHeld,
            .restFrame = 470,
            .pickUp = {cue::scale("steamer", 0.9f)},
            .hint = kFurHint,
            .dragged = "steamer",
            .target = "dummyHead_0",
            .workSound = "sounds/spa/staitner.mp3",
            .kittyAction = "ani4",
            .emitter = "steamerparticle",
            .perMove = {{Layer::dummyHead_0, +1}},
            .finals = {{Layer::dummyHead_0, 0}},
            .makeup = true,
            .stopAtCompletion = {"steamerparticle"},
            .returnPoint = {904.88f, 119.15f},
            .completion = {cue::kitty("ani1"), cue::expression(), cue::wait(1.0), cue::wait(1.0),
                cue::scene("oilCome"), cue::wait(1.0), cue::sceneLoop("oilAni"), cue::set(&Flags::oilReady),
                cue::sound(kOilVoice)},
            .stopAtRelease = {"steamerparticle"},
            .pausesKitty = true,
            .releasePoint = {904.88f, 119.15f},
            .release = {cue::wait(0.2), cue::sceneLoop("seamerAni"), cue::openGate()},
            .restingScale = 0.6535f,
        },
        {
            .title = "oil",
            .testNode = "oil",
            .ready = &Flags::oilReady,
            .held = &Flags::oilHeld,
            .restFrame = 570,
            .pickUp = {cue::scale("oil", 1.0f), cue::rotation("oil", -28)},
            .hint = kFurHint,
            .dragged = "oil",
            .target = "dummyHead_0",
            .workSound = kDrop,
            .kittyAction = "ani2",
            .emitter = "oilDrop",
            .perMove = {{Layer::dummyHead_0, +1}},
            .finals = {{Layer::dummyHead_0, 0}},
            .makeup = true,
            .stopAtCompletion = {"oilDrop"},
            .returnPoint = {901, 136.62f},
            .completion = {cue::wait(0.2), cue::rotation("oil", 0.1f), cue::kitty("ani1"), cue::expression(),
                cue::wait(1.0), cue::sceneLoop("handRubAni1"), cue::set(&Flags::handRubReady),
                cue::sound(kHandRubVoice)},
            .stopAtRelease = {"oilDrop"},
            .pausesKitty = true,
            .releasePoint = {901, 136.62f},
            .release = {cue::wait(0.2), cue::rotation("oil", 0.1f), cue::sceneLoop("oilAni"), cue::openGate()},
            .restingScale = 0.5378f,
        },
        {
            .title = "oil rub",
            .testNode = "handRub",
            .ready = &Flags::handRubReady,
            .held = &Flags::handRubHeld,
            .restFrame = 620,
            .dragged = "handRub",
            .target = "dummyHead_0",
            .workSound = kRubbing,
            .emitter = "paintStar",
            .perMove = {{Layer::oil, +1}},
            .threshold = {.kind = T::step, .above = 0.7, .change = {Layer::oil, -1}},
            .rub = true,
            .finals = {{Layer::oil, 0}},
            .stopAtCompletion = {"paintStar"},
            .returnPoint = {457, 382},
            .completion = {cue::kitty("ani2"), cue::expression(), cue::wait(1.0), cue::sceneLoop("conditionerAni"),
                cue::set(&Flags::conditionerReady), cue::sound(kConditionerVoice)},
            .stopAtRelease = {"shampooBubbles"},
            .pausesKitty = true,
            .releasePoint = {457.32f, 382},
            .release = {cue::sceneLoop("handRubAni1"), cue::openGate()},
        },
        {
            .title = "conditioner",
            .testNode = "conditioner",
            .ready = &Flags::conditionerReady,
            .held = &Flags::conditionerHeld,
            .restFrame = 720,
            .pickUp = {cue::scale("conditioner", 1.0f), cue::rotation("conditioner", -28)},
            .hint = kFurHint,
            .dragged = "conditioner",
            .target = "dummyHead_0",
            .workSound = kDrop,
            .kittyAction = "ani2",
            .emitter = "conditionerDrop",
            .perMove = {{Layer::dummyHead_0, +1}},
            .finals = {{Layer::dummyHead_0, 0}},
            .makeup = true,
            .stopAtCompletion = {"conditionerDrop"},
            .returnPoint = {894, 140},
            .completion = {cue::wait(0.2), cue::rotation("conditioner", 0.1f), cue::kitty("ani1"),
                cue::expression(), cue::wait(1.0), cue::sceneLoop("handRubAni2"), cue::set(&Flags::handRub2Ready),
                cue::sound(kHandRubVoice)},
            .stopAtRelease = {"conditionerDrop"},
            .pausesKitty = true,
            .releasePoint = {894.84f, 140.82f},
            .release = {cue::wait(0.2), cue::rotation("conditioner", 0.1f), cue::sceneLoop("conditionerAni"),
                cue::openGate()},
            .restingScale = 0.3912f,
        },
        {
            .title = "conditioner rub",
            .testNode = "handRub",
            .ready = &Flags::handRub2Ready,
            .held = &Flags::handRub2Held,
            .restFrame = 770,
            .dragged = "handRub",
            .target = "dummyHead_0",
            .workSound = kRubbing,
            .emitter = "paintStar",
            .perMove = {{Layer::gel, +1}},
            .threshold = {.kind = T::step, .above = 0.7, .change = {Layer::gel, -1}},
            .rub = true,
            .finals = {{Layer::gel, 0}},
            .stopAtCompletion = {"paintStar"},
            .returnPoint = {457, 382},
            .completion = {cue::kitty("ani2"), cue::expression(), cue::wait(1.0), cue::scene("dryerCme"),
                cue::wait(1.0), cue::hand(519, 446), cue::set(&Flags::dryerReady), cue::kittyPause(300),
                cue::sound(kDryerVoice)},
            .stopAtRelease = {"shampooBubbles"},
            .pausesKitty = true,
            .releasePoint = {457.32f, 382},
            .release = {cue::sceneLoop("handRubAni2"), cue::openGate()},
        },
        {
            .title = "soap",
            .testNode = "soap",
            .ready = &Flags::soapReady,
            .held = &Flags::soapHeld,
            .restFrame = 1200,
            .hint = engine::Vec2{493, 145},
            .dragged = "soap",
            .target = "dummyHands",
            .workSound = "sounds/spa/bubbles.mp3",
            .emitter = "bubblesSoap2",
            .perMove = {{Layer::armFoam, +1}},
            .finals = {{Layer::armFoam, 255}},
            .makeup = true,
            .stopAtCompletion = {"bubblesSoap2"},
            .returnPoint = {757.11f, 131.12f},
            .completion = {cue::wait(0.2), cue::expression(), cue::wait(1.0), cue::hand(309, 130),
                cue::setCount(&Flags::tubReady, 1)},
            .stopAtRelease = {"bubblesSoap2"},
            .pausesKitty = true,
            .releasePoint = {757.11f, 131.12f},
            .release = {cue::wait(0.2), cue::sceneLoop("soappAni2"), cue::openGate()},
        },
    };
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
