#include "engine/core/layout.h"

#include <jansson.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"

namespace engine::layout {

namespace {

// Deeper than any real screen; stops cycles that name one file in two ways.
constexpr size_t kMaxDepth = 16;
// Keeps frame arithmetic far from overflow.
constexpr int kMaxFrame = 1000000;
constexpr int kMaxFps = 1000;

/// A malformed file, with the message naming the file and the place. Thrown inside this file only.
struct Failure {
    std::string message;
};

enum class Kind { Node, Sprite, Particle, Layout };

struct NodeDesc {
    std::string place;        // "root/children[2]", for messages
    Kind kind = Kind::Node;
    std::optional<std::string> name;
    std::string picture;      // sprite; "" for none
    std::string file;         // particle, layout
    std::optional<Vec2> pos, anchor, scale;
    std::optional<Size> size;
    std::optional<float> rotation, globalZ;
    std::optional<uint8_t> opacity;
    std::optional<bool> visible;
    std::optional<int> z, tag;
    std::optional<Color3> color;
    std::vector<NodeDesc> children;
};

struct Document {
    std::string text;   // as read, to notice a file that changed since
    NodeDesc root;
    std::shared_ptr<const TimelineData> timeline;   // nullptr without one
};

std::string at(const std::string& place, std::string_view key) { return place + "/" + std::string(key); }
std::string at(const std::string& place, std::string_view key, size_t i) {
    return place + "/" + std::string(key) + "[" + std::to_string(i) + "]";
}

/// Reads the JSON of one file into descriptions, throwing Failure at the first problem.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    std::shared_ptr<Document> document(const std::string& text) {
        json_error_t err;
        JsonPtr json(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &err));
        if (!json)
            throw Failure{file_ + ": line " + std::to_string(err.line) + ", column " + std::to_string(err.column) +
                          ": " + err.text};
        if (!json_is_object(json.get())) fail("(top)", "expected an object with \"root\"");
        onlyKeys(json.get(), "", {"root", "timeline"});
        auto doc = std::make_shared<Document>();
        json_t* root = json_object_get(json.get(), "root");
        if (!root) fail("root", "missing");
        doc->root = node(root, "root");
        if (json_t* t = json_object_get(json.get(), "timeline")) doc->timeline = timeline(t);
        doc->text = text;
        return doc;
    }

private:
    [[noreturn]] void fail(const std::string& place, const std::string& what) const {
        throw Failure{file_ + ": " + place + ": " + what};
    }

    void onlyKeys(json_t* obj, const std::string& place, std::initializer_list<std::string_view> keys) const {
        const char* key;
        json_t* value;
        json_object_foreach(obj, key, value) {
            if (std::find(keys.begin(), keys.end(), std::string_view(key)) == keys.end())
                fail(place.empty() ? key : at(place, key), "unknown property");
        }
    }

    double number(json_t* j, const std::string& place, const char* what) const {
        if (!json_is_number(j)) fail(place, what);
        return json_number_value(j);
    }
    int integer(json_t* j, const std::string& place, const char* what, double lo, double hi) const {
        const double v = number(j, place, what);
        if (v != std::floor(v) || v < lo || v > hi) fail(place, what);
        return int(v);
    }
    std::string string(json_t* j, const std::string& place, const char* what) const {
        if (!json_is_string(j)) fail(place, what);
        return std::string(json_string_value(j), json_string_length(j));
    }
    bool boolean(json_t* j, const std::string& place) const {
        if (!json_is_boolean(j)) fail(place, "expected true or false");
        return json_is_true(j);
    }
    /// n numbers in an array.
    void numbers(json_t* j, const std::string& place, const char* what, size_t n, float* out) const {
        if (!json_is_array(j) || json_array_size(j) != n) fail(place, what);
        for (size_t i = 0; i < n; ++i) out[i] = float(number(json_array_get(j, i), place, what));
    }
    Vec2 pair(json_t* j, const std::string& place, const char* what) const {
        float v[2];
        numbers(j, place, what, 2, v);
        return {v[0], v[1]};
    }
    Color3 color(json_t* j, const std::string& place) const {
        static const char* what = "expected [r, g, b], each 0..255";
        if (!json_is_array(j) || json_array_size(j) != 3) fail(place, what);
        uint8_t c[3];
        for (size_t i = 0; i < 3; ++i) c[i] = uint8_t(integer(json_array_get(j, i), place, what, 0, 255));
        return {c[0], c[1], c[2]};
    }

    NodeDesc node(json_t* j, const std::string& place) const {
        if (!json_is_object(j)) fail(place, "expected an object");
        NodeDesc d;
        d.place = place;
        if (json_t* k = json_object_get(j, "kind")) {
            const std::string kind = string(k, at(place, "kind"), "expected a kind name");
            if (kind == "node") d.kind = Kind::Node;
            else if (kind == "sprite") d.kind = Kind::Sprite;
            else if (kind == "particle") d.kind = Kind::Particle;
            else if (kind == "layout") d.kind = Kind::Layout;
            else fail(at(place, "kind"), "unknown kind \"" + kind + "\" (node, sprite, particle or layout)");
        }
        switch (d.kind) {
            case Kind::Node: onlyKeys(j, place, {"name", "kind", "pos", "anchor", "size", "scale", "rotation",
                                                 "opacity", "visible", "z", "globalZ", "tag", "color", "children"});
                break;
            case Kind::Sprite: onlyKeys(j, place, {"name", "kind", "picture", "pos", "anchor", "size", "scale",
                                                   "rotation", "opacity", "visible", "z", "globalZ", "tag", "color",
                                                   "children"});
                break;
            case Kind::Particle:
            case Kind::Layout: onlyKeys(j, place, {"name", "kind", "file", "pos", "anchor", "size", "scale",
                                                   "rotation", "opacity", "visible", "z", "globalZ", "tag", "color",
                                                   "children"});
                break;
        }
        auto field = [&](const char* key) { return json_object_get(j, key); };
        if (json_t* v = field("name")) d.name = string(v, at(place, "name"), "expected a name");
        if (json_t* v = field("picture")) d.picture = string(v, at(place, "picture"), "expected a picture name");
        if (d.kind == Kind::Particle || d.kind == Kind::Layout) {
            json_t* v = field("file");
            if (!v) fail(at(place, "file"), "missing");
            d.file = string(v, at(place, "file"), "expected a file name");
            if (d.file.empty()) fail(at(place, "file"), "expected a file name");
        }
        if (json_t* v = field("pos")) d.pos = pair(v, at(place, "pos"), "expected [x, y]");
        if (json_t* v = field("anchor")) d.anchor = pair(v, at(place, "anchor"), "expected [x, y]");
        if (json_t* v = field("scale")) d.scale = pair(v, at(place, "scale"), "expected [sx, sy]");
        if (json_t* v = field("size")) {
            const Vec2 s = pair(v, at(place, "size"), "expected [width, height], not negative");
            if (s.x < 0 || s.y < 0) fail(at(place, "size"), "expected [width, height], not negative");
            d.size = Size{s.x, s.y};
        }
        if (json_t* v = field("rotation")) d.rotation = float(number(v, at(place, "rotation"), "expected degrees"));
        if (json_t* v = field("opacity")) d.opacity = uint8_t(integer(v, at(place, "opacity"), "expected 0..255", 0, 255));
        if (json_t* v = field("visible")) d.visible = boolean(v, at(place, "visible"));
        if (json_t* v = field("z")) d.z = integer(v, at(place, "z"), "expected a whole number", -1e9, 1e9);
        if (json_t* v = field("globalZ")) d.globalZ = float(number(v, at(place, "globalZ"), "expected a number"));
        if (json_t* v = field("tag")) d.tag = integer(v, at(place, "tag"), "expected a whole number", -1e9, 1e9);
        if (json_t* v = field("color")) d.color = color(v, at(place, "color"));
        if (json_t* v = field("children")) {
            if (!json_is_array(v)) fail(at(place, "children"), "expected a list of nodes");
            for (size_t i = 0; i < json_array_size(v); ++i)
                d.children.push_back(node(json_array_get(v, i), at(place, "children", i)));
        }
        return d;
    }

    int frame(json_t* j, const std::string& place) const {
        return integer(j, place, "expected a frame number 0..1000000", 0, kMaxFrame);
    }

    std::shared_ptr<const TimelineData> timeline(json_t* j) const {
        const std::string place = "timeline";
        if (!json_is_object(j)) fail(place, "expected an object");
        onlyKeys(j, place, {"fps", "duration", "animations", "tracks"});
        auto t = std::make_shared<TimelineData>();
        t->file = file_;
        if (json_t* v = json_object_get(j, "fps"))
            t->fps = integer(v, at(place, "fps"), "expected frames per second 1..1000", 1, kMaxFps);
        std::optional<int> duration;
        if (json_t* v = json_object_get(j, "duration")) duration = frame(v, at(place, "duration"));

        if (json_t* list = json_object_get(j, "animations")) {
            if (!json_is_array(list)) fail(at(place, "animations"), "expected a list of animations");
            for (size_t i = 0; i < json_array_size(list); ++i) {
                const std::string p = at(place, "animations", i);
                json_t* a = json_array_get(list, i);
                if (!json_is_object(a)) fail(p, "expected {\"name\", \"start\", \"end\"}");
                onlyKeys(a, p, {"name", "start", "end"});
                TimelineData::Animation anim;
                json_t* name = json_object_get(a, "name");
                if (!name) fail(at(p, "name"), "missing");
                anim.name = string(name, at(p, "name"), "expected a name");
                if (anim.name.empty()) fail(at(p, "name"), "expected a name");
                if (t->animation(anim.name)) fail(at(p, "name"), "\"" + anim.name + "\" is named twice");
                json_t* start = json_object_get(a, "start");
                json_t* end = json_object_get(a, "end");
                if (!start) fail(at(p, "start"), "missing");
                if (!end) fail(at(p, "end"), "missing");
                anim.start = frame(start, at(p, "start"));
                anim.end = frame(end, at(p, "end"));
                if (anim.end < anim.start) fail(p, "ends before it starts");
                if (duration && anim.end > *duration)
                    fail(at(p, "end"), "after the last frame (" + std::to_string(*duration) + ")");
                t->animations.push_back(std::move(anim));
            }
        }

        int last = 0;
        for (const auto& a : t->animations) last = std::max(last, a.end);
        if (json_t* list = json_object_get(j, "tracks")) {
            if (!json_is_array(list)) fail(at(place, "tracks"), "expected a list of tracks");
            for (size_t i = 0; i < json_array_size(list); ++i) {
                t->tracks.push_back(track(json_array_get(list, i), at(place, "tracks", i)));
                last = std::max(last, t->tracks.back().keys.back().frame);
            }
        }
        t->duration = duration.value_or(last);
        return t;
    }

    TimelineData::Track track(json_t* j, const std::string& place) const {
        using P = TimelineData::Property;
        if (!json_is_object(j)) fail(place, "expected {\"node\", \"property\", \"keys\"}");
        onlyKeys(j, place, {"node", "property", "keys"});
        TimelineData::Track tr;
        if (json_t* v = json_object_get(j, "node")) tr.node = string(v, at(place, "node"), "expected a node name or path");
        json_t* prop = json_object_get(j, "property");
        if (!prop) fail(at(place, "property"), "missing");
        static const std::pair<const char*, P> names[] = {
            {"position", P::Position}, {"scale", P::Scale},     {"rotation", P::Rotation}, {"opacity", P::Opacity},
            {"visible", P::Visible},   {"picture", P::Picture}, {"color", P::Color}};
        const std::string name = string(prop, at(place, "property"), "expected a property name");
        const auto* found = std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return name == n.first; });
        if (found == std::end(names))
            fail(at(place, "property"), "unknown property \"" + name +
                                            "\" (position, scale, rotation, opacity, visible, picture or color)");
        tr.property = found->second;

        json_t* keys = json_object_get(j, "keys");
        if (!keys) fail(at(place, "keys"), "missing");
        if (!json_is_array(keys) || json_array_size(keys) == 0) fail(at(place, "keys"), "expected a list of keys");
        for (size_t i = 0; i < json_array_size(keys); ++i) {
            const std::string p = at(place, "keys", i);
            json_t* k = json_array_get(keys, i);
            if (!json_is_object(k)) fail(p, "expected {\"frame\", \"value\"}");
            onlyKeys(k, p, {"frame", "value", "ease"});
            TimelineData::Key key;
            json_t* f = json_object_get(k, "frame");
            json_t* v = json_object_get(k, "value");
            if (!f) fail(at(p, "frame"), "missing");
            if (!v) fail(at(p, "value"), "missing");
            key.frame = frame(f, at(p, "frame"));
            const std::string vp = at(p, "value");
            switch (tr.property) {
                case P::Position: numbers(v, vp, "expected [x, y]", 2, key.v); break;
                case P::Scale: numbers(v, vp, "expected [sx, sy]", 2, key.v); break;
                case P::Rotation: key.v[0] = float(number(v, vp, "expected degrees")); break;
                case P::Opacity: key.v[0] = float(integer(v, vp, "expected 0..255", 0, 255)); break;
                case P::Visible: key.on = boolean(v, vp); break;
                case P::Picture: key.picture = string(v, vp, "expected a picture name"); break;
                case P::Color: {
                    const Color3 c = color(v, vp);
                    key.v[0] = c.r;
                    key.v[1] = c.g;
                    key.v[2] = c.b;
                    break;
                }
            }
            if (json_t* e = json_object_get(k, "ease")) {
                const std::string ease = string(e, at(p, "ease"), "expected \"linear\" or \"step\"");
                if (ease == "step") key.step = true;
                else if (ease != "linear") fail(at(p, "ease"), "expected \"linear\" or \"step\"");
            }
            tr.keys.push_back(std::move(key));
        }
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const TimelineData::Key& a, const TimelineData::Key& b) { return a.frame < b.frame; });
        return tr;
    }

    std::string file_;
};

// Parsed files by the name they were asked for. Each use reads the file again and compares the
// text, so a file that changed, or another engine with other assets, never sees stale data.
std::map<std::string, std::shared_ptr<const Document>>& cache() {
    static std::map<std::string, std::shared_ptr<const Document>> c;
    return c;
}

/// The parsed file; nullptr with *error set (and *missing when it could not be read).
std::shared_ptr<const Document> document(const std::string& file, std::string* error, bool* missing) {
    *missing = false;
    std::optional<std::string> text;
    if (Engine::exists()) text = Engine::current().files().read(file);
    if (!text) {
        *missing = true;
        *error = file + ": file not found";
        return nullptr;
    }
    auto& c = cache();
    if (auto it = c.find(file); it != c.end() && it->second->text == *text) return it->second;
    try {
        std::shared_ptr<const Document> doc = Reader(file).document(*text);
        c[file] = doc;
        return doc;
    } catch (const Failure& f) {
        c.erase(file);
        *error = f.message;
        return nullptr;
    }
}

void logLine(const std::string& text) {
    if (Engine::exists()) Engine::current().log("layout", text);
}

class Builder {
public:
    explicit Builder(const std::string& top) : chain_{top} {}

    Node::Ptr make(const NodeDesc& d, const std::string& file) {
        Node::Ptr n;
        switch (d.kind) {
            case Kind::Node: n = Node::create(); break;
            case Kind::Sprite: {
                auto s = Sprite::create();
                if (!d.picture.empty() && !s->setTexture(d.picture))
                    logLine(file + ": " + at(d.place, "picture") + ": missing picture \"" + d.picture + "\"");
                n = s;
                break;
            }
            case Kind::Particle: {
                std::string error;
                n = ParticleSystem::load(d.file, &error);
                if (!n) {
                    // Missing or damaged, the rest of the screen is still there.
                    logLine(file + ": " + at(d.place, "file") + ": no particle system from \"" + d.file + "\"" +
                            (error.empty() || error == d.file + ": missing or unreadable" ? "" : ": " + error));
                    n = Node::create();
                }
                break;
            }
            case Kind::Layout: n = nested(d, file); break;
        }
        if (d.name) n->setName(*d.name);
        if (d.size) n->setContentSize(*d.size);
        if (d.anchor) n->setAnchor(*d.anchor);
        if (d.pos) n->setPosition(*d.pos);
        if (d.scale) n->setScale(d.scale->x, d.scale->y);
        if (d.rotation) n->setRotation(*d.rotation);
        if (d.opacity) n->setOpacity(*d.opacity);
        if (d.color) n->setColor(*d.color);
        if (d.visible) n->setVisible(*d.visible);
        if (d.z) n->setLocalZOrder(*d.z);
        if (d.globalZ) n->setGlobalZOrder(*d.globalZ);
        if (d.tag) n->setTag(*d.tag);
        for (const NodeDesc& c : d.children) n->addChild(make(c, file));
        return n;
    }

private:
    // A sub-layout that cannot be built is left out like a missing one: a plain node holds its
    // place, so one damaged file never blanks the screen around it.
    Node::Ptr nested(const NodeDesc& d, const std::string& file) {
        const std::string place = file + ": " + at(d.place, "file") + ": ";
        if (std::find(chain_.begin(), chain_.end(), d.file) != chain_.end()) {
            std::string cycle;
            for (const std::string& f : chain_) cycle += f + " -> ";
            logLine(place + "layout cycle " + cycle + d.file);
            return Node::create();
        }
        if (chain_.size() >= kMaxDepth) {
            logLine(place + "layouts nested deeper than " + std::to_string(kMaxDepth));
            return Node::create();
        }
        std::string error;
        bool missing = false;
        auto doc = document(d.file, &error, &missing);
        if (!doc) {
            logLine(place + (missing ? "missing layout \"" + d.file + "\"" : error));
            return Node::create();
        }
        chain_.push_back(d.file);
        Node::Ptr n = make(doc->root, d.file);
        chain_.pop_back();
        return n;
    }

    std::vector<std::string> chain_;   // files being built, outermost first
};

}  // namespace

Node::Ptr load(const std::string& file) {
    std::string error;
    bool missing = false;
    auto doc = document(file, &error, &missing);
    if (!doc) {
        logLine(error);
        return nullptr;
    }
    try {
        return Builder(file).make(doc->root, file);
    } catch (const Failure& f) {
        logLine(f.message);
        return nullptr;
    }
}

std::shared_ptr<Timeline> timeline(const std::string& file) {
    std::string error;
    bool missing = false;
    auto doc = document(file, &error, &missing);
    if (!doc) {
        logLine(error);
        return nullptr;
    }
    if (!doc->timeline) {
        logLine(file + ": no timeline");
        return nullptr;
    }
    return std::make_shared<Timeline>(doc->timeline);
}

Node::Ptr parse(const std::string& text, const std::string& fileName, std::string* error) {
    try {
        auto doc = Reader(fileName).document(text);
        return Builder(fileName).make(doc->root, fileName);
    } catch (const Failure& f) {
        if (error) *error = f.message;
        return nullptr;
    }
}

std::shared_ptr<Timeline> parseTimeline(const std::string& text, const std::string& fileName, std::string* error) {
    try {
        auto doc = Reader(fileName).document(text);
        if (!doc->timeline) throw Failure{fileName + ": no timeline"};
        return std::make_shared<Timeline>(doc->timeline);
    } catch (const Failure& f) {
        if (error) *error = f.message;
        return nullptr;
    }
}

void clearCache() { cache().clear(); }

}  // namespace engine::layout
