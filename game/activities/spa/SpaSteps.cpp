#include "game/activities/spa/SpaSteps.h"

namespace game::spa {

namespace {

constexpr const char* kSelection = "sounds/selection.mp3";
constexpr const char* kTowelVoice = "sounds/spa/speaking/towel.mp3";
constexpr const char* kOilVoice = "sounds/spa/speaking/oil.mp3";
constexpr const char* kHandRubVoice = "sounds/spa/speaking/handRub.mp3";
constexpr const char* kConditionerVoice = "sounds/spa/speaking/conditioner.mp3";
constexpr const char* kDryerVoice = "sounds/spa/speaking/dryer.mp3";
constexpr const char* kRubbing = "sounds/spa/rubbing-sound.mp3";
constexpr const char* kShower = "sounds/spa/shower.mp3";
constexpr const char* kTowel = "sounds/spa/towel.mp3";
constexpr const char* kDrop = "sounds/spa/drop.mp3";

constexpr engine::Vec2 kFurHint{519, 446};

Threshold none() { return {}; }

const TapStep& pasteTap() {
    static const TapStep step{
        "toothpaste", "paste", false, nullptr, &Flags::pasteReady,
        {cue::sound(kSelection), cue::stopActions("paste"), cue::setCount(&Flags::pasteReady, 0)},
        nullptr,
        {cue::scene("pasteDrop"), cue::wait(0.666), cue::sound("sounds/spa/paste.mp3"), cue::wait(1.0), cue::stopSounds(), cue::sparkle(),
         cue::wait(0.666), cue::kitty("teethAni"), cue::expression(), cue::wait(0.5), cue::pulse("brush"), cue::set(&Flags::brushReady)},
    };
    return step;
}

const TapStep& dryerTap() {
    static const TapStep step{
        "dryer", "dryerBtn", true, &Flags::dryerReady, nullptr,
        {cue::sound(kSelection), cue::handHide(), cue::scene("dryerOn"), cue::kittyPause(300), cue::clear(&Flags::dryerReady)},
        nullptr,
        {cue::wait(1.0), cue::soundLoop("sounds/spa/dryer.mp3"), cue::wait(5.0), cue::stopSounds(), cue::sparkle(), cue::wait(0.666),
         cue::kitty("ani2"), cue::expression(), cue::wait(1.0), cue::breathPause(0), cue::kitty("tableCome"), cue::scene("sinkCome"), cue::wait(1.0),
         cue::breathLoop("breathing1"), cue::scene("soapCome2"), cue::wait(1.0), cue::sceneLoop("soappAni2"), cue::set(&Flags::soapReady)},
    };
    return step;
}

const TapStep& tubTap() {
    static const TapStep step{
        "tub", "dummyTab", false, nullptr, &Flags::tubReady,
        {cue::sound(kSelection), cue::handHide(), cue::kittyLoop("waterFall"), cue::setCount(&Flags::tubReady, 0)},
        "kitty1/centreBone/leftArmBone1/leftArmBone2/foam",
        {cue::soundLoop("sounds/spa/tab.mp3"), cue::fadeOut(5.0), cue::stopSounds(), cue::sparkle(), cue::wait(0.666), cue::kittyPause(749),
         cue::expression(), cue::wait(2.0), cue::finish()},
    };
    return step;
}

}  // namespace

const Cues& openingSequence() {
    static const Cues cues{cue::wait(0.7),  cue::sound("sounds/spa/speaking/start1.mp3"), cue::scene("toolsCome"), cue::wait(1.3),
                           cue::pulse("paste"), cue::setCount(&Flags::pasteReady, 1), cue::sound("sounds/spa/speaking/paste.mp3")};
    return cues;
}

const std::vector<RubTool>& rubTools() {
    using T = Threshold::Kind;
    // clang-format off
    static const std::vector<RubTool> tools{
        {"teeth brushing",
         "brush", &Flags::brushReady, &Flags::brushHeld, std::nullopt, {cue::stopActions("brush")}, engine::Vec2{547, 292},
         "brush", "dummyteeth", kRubbing, nullptr, "bubbles", nullptr,
         {{Layer::dustteeth, -1}, {Layer::foamteeth, +1}}, {T::transparent, 0.6, {Layer::brushPaste, 0}}, false, false,
         {{Layer::dustteeth, 0}, {Layer::foamteeth, 255}}, true, {"bubbles"},
         {744.48f, 122.87f}, {cue::wait(0.2), cue::expression(), cue::wait(1.0), cue::sceneLoop("showerAni"), cue::set(&Flags::showerReady)},
         {"bubbles"}, false, {744.48f, 122.87f}, {cue::wait(0.2), cue::pulse("brush"), cue::openGate()}, std::nullopt},

        {"teeth rinse",
         "shower", &Flags::showerReady, &Flags::showerHeld, 120, {cue::hide("shower"), cue::show("shower1")}, engine::Vec2{556, 412},
         "shower1", "dummyHead", kShower, "ani2", "showerDrop", nullptr,
         {{Layer::waterteeth, +1}, {Layer::foamteeth, -1}}, none(), false, false,
         {{Layer::foamteeth, 0}, {Layer::waterteeth, 255}}, true, {"showerDrop"},
         {504, 87}, {cue::wait(0.2), cue::hide("shower1"), cue::show("shower"), cue::kitty("ani1"), cue::expression(), cue::wait(1.0),
                     cue::sceneLoop("towelAni"), cue::set(&Flags::towelReady), cue::sound(kTowelVoice)},
         {"showerDrop"}, true, {504.9f, 87.98f},
         {cue::wait(0.2), cue::hide("shower1"), cue::show("shower"), cue::sceneLoop("showerAni"), cue::openGate()}, std::nullopt},

        {"teeth drying",
         "towel", &Flags::towelReady, &Flags::towelHeld, 170, {cue::hide("towel"), cue::show("towel1")}, engine::Vec2{556, 412},
         "towel1", "dummyHead", kTowel, nullptr, nullptr, nullptr,
         {{Layer::waterteeth, -1}}, none(), true, false,
         {{Layer::waterteeth, 0}}, false, {},
         {250, 126}, {cue::wait(0.2), cue::hide("towel1"), cue::show("towel"), cue::expression(), cue::wait(1.0), cue::scene("toolsGo"), cue::wait(1.0),
                      cue::scene("bgChange"), cue::wait(1.0), cue::sceneLoop("shampooAni"), cue::set(&Flags::shampooReady)},
         {}, true, {250, 126}, {cue::wait(0.2), cue::hide("towel1"), cue::show("towel"), cue::sceneLoop("towelAni"), cue::openGate()},
         std::nullopt},

        {"shampoo",
         "shampoo", &Flags::shampooReady, &Flags::shampooHeld, 320, {cue::rotation("shampoo", 33)}, kFurHint,
         "shampoo", "dummyHead_0", kDrop, "ani2", "shampooDrop", "shampooBubbles",
         {{Layer::headFoam, +1}}, none(), false, false,
         {{Layer::headFoam, 255}}, true, {"shampooDrop", "shampooBubbles"},
         {905, 411}, {cue::wait(0.2), cue::rotation("shampoo", 0.1f), cue::kitty("ani1"), cue::expression(), cue::wait(1.0),
                      cue::sceneLoop("showerAni2"), cue::set(&Flags::shower2Ready)},
         {"shampooDrop", "shampooBubbles"}, true, {905, 411},
         {cue::wait(0.2), cue::rotation("shampoo", 0.1f), cue::sceneLoop("shampooAni"), cue::openGate()}, std::nullopt},

        {"fur rinse",
         "shower2", &Flags::shower2Ready, &Flags::shower2Held, 370, {cue::scale("shower2", 1.0f), cue::show("shower2")}, kFurHint,
         "shower2", "dummyHead_0", kShower, "ani2", "showerDrop_0", nullptr,
         {{Layer::waterDrops, +1}, {Layer::headFoam, -1}}, none(), false, false,
         {{Layer::headFoam, 0}, {Layer::waterDrops, 255}}, true, {"showerDrop_0"},
         {871, 265}, {cue::wait(0.2), cue::kitty("ani1"), cue::expression(), cue::wait(1.0), cue::sceneLoop("towelAni2"),
                      cue::set(&Flags::towel2Ready), cue::sound(kTowelVoice)},
         {"showerDrop_0"}, true, {871, 265}, {cue::wait(0.2), cue::sceneLoop("showerAni2"), cue::openGate()}, 0.4735f},

        {"fur drying",
         "towel2", &Flags::towel2Ready, &Flags::towel2Held, 420, {cue::hide("towel2"), cue::show("towel22")}, kFurHint,
         "towel22", "dummyHead_0", kTowel, nullptr, nullptr, nullptr,
         {{Layer::waterDrops, -1}}, none(), true, false,
         {{Layer::waterDrops, 0}}, false, {},
         {898, 273}, {cue::wait(0.2), cue::hide("towel22"), cue::show("towel2"), cue::expression(), cue::kitty("ani1"), cue::wait(1.0),
                      cue::sceneLoop("seamerAni"), cue::set(&Flags::steamerReady)},
         {}, true, {898, 273}, {cue::wait(0.2), cue::hide("towel22"), cue::show("towel2"), cue::sceneLoop("towelAni2"), cue::openGate()},
         std::nullopt},

        {"steam",
         "steamer", &Flags::steamerReady, &Flags::steamerHeld, 470, {cue::scale("steamer", 0.9f)}, kFurHint,
         "steamer", "dummyHead_0", "sounds/spa/staitner.mp3", "ani4", "steamerparticle", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"steamerparticle"},
         {904.88f, 119.15f}, {cue::kitty("ani1"), cue::expression(), cue::wait(1.0), cue::wait(1.0), cue::scene("oilCome"), cue::wait(1.0),
                              cue::sceneLoop("oilAni"), cue::set(&Flags::oilReady), cue::sound(kOilVoice)},
         {"steamerparticle"}, true, {904.88f, 119.15f}, {cue::wait(0.2), cue::sceneLoop("seamerAni"), cue::openGate()}, 0.6535f},

        {"oil",
         "oil", &Flags::oilReady, &Flags::oilHeld, 570, {cue::scale("oil", 1.0f), cue::rotation("oil", -28)}, kFurHint,
         "oil", "dummyHead_0", kDrop, "ani2", "oilDrop", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"oilDrop"},
         {901, 136.62f}, {cue::wait(0.2), cue::rotation("oil", 0.1f), cue::kitty("ani1"), cue::expression(), cue::wait(1.0),
                          cue::sceneLoop("handRubAni1"), cue::set(&Flags::handRubReady), cue::sound(kHandRubVoice)},
         {"oilDrop"}, true, {901, 136.62f}, {cue::wait(0.2), cue::rotation("oil", 0.1f), cue::sceneLoop("oilAni"), cue::openGate()},
         0.5378f},

        {"oil rub",
         "handRub", &Flags::handRubReady, &Flags::handRubHeld, 620, {}, std::nullopt,
         "handRub", "dummyHead_0", kRubbing, nullptr, "paintStar", nullptr,
         {{Layer::oil, +1}}, {T::step, 0.7, {Layer::oil, -1}}, false, true,
         {{Layer::oil, 0}}, false, {"paintStar"},
         {457, 382}, {cue::kitty("ani2"), cue::expression(), cue::wait(1.0), cue::sceneLoop("conditionerAni"),
                      cue::set(&Flags::conditionerReady), cue::sound(kConditionerVoice)},
         {"shampooBubbles"}, true, {457.32f, 382}, {cue::sceneLoop("handRubAni1"), cue::openGate()}, std::nullopt},

        {"conditioner",
         "conditioner", &Flags::conditionerReady, &Flags::conditionerHeld, 720,
         {cue::scale("conditioner", 1.0f), cue::rotation("conditioner", -28)}, kFurHint,
         "conditioner", "dummyHead_0", kDrop, "ani2", "conditionerDrop", nullptr,
         {{Layer::dummyHead_0, +1}}, none(), false, false,
         {{Layer::dummyHead_0, 0}}, true, {"conditionerDrop"},
         {894, 140}, {cue::wait(0.2), cue::rotation("conditioner", 0.1f), cue::kitty("ani1"), cue::expression(), cue::wait(1.0),
                      cue::sceneLoop("handRubAni2"), cue::set(&Flags::handRub2Ready), cue::sound(kHandRubVoice)},
         {"conditionerDrop"}, true, {894.84f, 140.82f},
         {cue::wait(0.2), cue::rotation("conditioner", 0.1f), cue::sceneLoop("conditionerAni"), cue::openGate()}, 0.3912f},

        {"conditioner rub",
         "handRub", &Flags::handRub2Ready, &Flags::handRub2Held, 770, {}, std::nullopt,
         "handRub", "dummyHead_0", kRubbing, nullptr, "paintStar", nullptr,
         {{Layer::gel, +1}}, {T::step, 0.7, {Layer::gel, -1}}, false, true,
         {{Layer::gel, 0}}, false, {"paintStar"},
         {457, 382}, {cue::kitty("ani2"), cue::expression(), cue::wait(1.0), cue::scene("dryerCme"), cue::wait(1.0), cue::hand(519, 446),
                      cue::set(&Flags::dryerReady), cue::kittyPause(300), cue::sound(kDryerVoice)},
         {"shampooBubbles"}, true, {457.32f, 382}, {cue::sceneLoop("handRubAni2"), cue::openGate()}, std::nullopt},

        {"soap",
         "soap", &Flags::soapReady, &Flags::soapHeld, 1200, {}, engine::Vec2{493, 145},
         "soap", "dummyHands", "sounds/spa/bubbles.mp3", nullptr, "bubblesSoap2", nullptr,
         {{Layer::armFoam, +1}}, none(), false, false,
         {{Layer::armFoam, 255}}, true, {"bubblesSoap2"},
         {757.11f, 131.12f}, {cue::wait(0.2), cue::expression(), cue::wait(1.0), cue::hand(309, 130), cue::setCount(&Flags::tubReady, 1)},
         {"bubblesSoap2"}, true, {757.11f, 131.12f}, {cue::wait(0.2), cue::sceneLoop("soappAni2"), cue::openGate()}, std::nullopt},
    };
    // clang-format on
    return tools;
}

const std::vector<int>& moveOrder() {
    // brush, shampoo, first shower, first towel, then the rest in chain order
    static const std::vector<int> order{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    return order;
}

const std::vector<Step>& steps() {
    static const std::vector<Step> chain = [] {
        const auto& t = rubTools();
        std::vector<Step> s{{&pasteTap(), nullptr}};
        for (int i = 0; i < 11; ++i) s.push_back({nullptr, &t[i]});
        s.push_back({&dryerTap(), nullptr});
        s.push_back({nullptr, &t[11]});
        s.push_back({&tubTap(), nullptr});
        return s;
    }();
    return chain;
}

}  // namespace game::spa
