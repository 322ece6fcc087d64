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
#include "engine/core/plain_json.h"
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

// The result of one successful parse. Cached documents are shared as const, so several loads can
// build separate node trees from the same root.
struct Document {
    std::string text;   // as read, to notice a file that changed since
    NodeDesc root;
    std::shared_ptr<const TimelineData> timeline;   // nullptr without one
};

/// Where a value is in its file, e.g. root/children[2]/pos; spelt out only for a message.
class Place {
public:
    Place(const char* top) : key_(top) {}   // NOLINT: a top-level name reads as a place
    Place(const Place& parent, std::string_view key, long index = -1) : parent_(&parent), key_(key), index_(index) {}
    std::string text() const {
        std::string s = parent_ ? parent_->text() : std::string();
        if (!s.empty()) s += '/';
        s += key_;
        if (index_ >= 0) s += "[" + std::to_string(index_) + "]";
        return s;
    }

private:
    const Place* parent_ = nullptr;
    std::string_view key_;
    long index_ = -1;
};

/// Reads the JSON tree of one file into descriptions, throwing Failure at the first problem.
/// View is the tree's reader (jansson's or PlainJson's): both give the same for one text.
template <class View>
class Reader {
public:
    using V = typename View::V;
    Reader(std::string file, View j) : file_(std::move(file)), j_(j) {}

    std::shared_ptr<Document> document(V json) {
        if (!j_.isObject(json)) fail("(top)", "expected an object with \"root\"");
        onlyKeys(json, "", {"root", "timeline"});
        auto doc = std::make_shared<Document>();
        V root = j_.get(json, "root");
        if (!root) fail("root", "missing");
        doc->root = node(root, "root");
        if (V t = j_.get(json, "timeline")) doc->timeline = timeline(t);
        return doc;
    }

private:
    [[noreturn]] void fail(const Place& place, const std::string& what) const {
        throw Failure{file_ + ": " + place.text() + ": " + what};
    }

    void onlyKeys(V obj, const Place& place, std::initializer_list<std::string_view> keys) const {
        j_.eachKey(obj, [&](std::string_view key) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                fail(Place(place, key), "unknown property");
        });
    }

    double number(V j, const Place& place, const char* what) const {
        if (!j_.isNumber(j)) fail(place, what);
        return j_.number(j);
    }
    int integer(V j, const Place& place, const char* what, double lo, double hi) const {
        const double v = number(j, place, what);
        if (v != std::floor(v) || v < lo || v > hi) fail(place, what);
        return int(v);
    }
    std::string string(V j, const Place& place, const char* what) const {
        if (!j_.isString(j)) fail(place, what);
        return std::string(j_.text(j));
    }
    bool boolean(V j, const Place& place) const {
        if (!j_.isBoolean(j)) fail(place, "expected true or false");
        return j_.isTrue(j);
    }
    /// n numbers in an array.
    void numbers(V j, const Place& place, const char* what, size_t n, float* out) const {
        if (!j_.isArray(j) || j_.size(j) != n) fail(place, what);
        for (size_t i = 0; i < n; ++i) out[i] = float(number(j_.at(j, i), place, what));
    }
    Vec2 pair(V j, const Place& place, const char* what) const {
        float v[2];
        numbers(j, place, what, 2, v);
        return {v[0], v[1]};
    }
    Color3 color(V j, const Place& place) const {
        static const char* what = "expected [r, g, b], each 0..255";
        if (!j_.isArray(j) || j_.size(j) != 3) fail(place, what);
        uint8_t c[3];
        for (size_t i = 0; i < 3; ++i) c[i] = uint8_t(integer(j_.at(j, i), place, what, 0, 255));
        return {c[0], c[1], c[2]};
    }

    NodeDesc node(V j, const Place& place) const {
        if (!j_.isObject(j)) fail(place, "expected an object");
        NodeDesc d;
        if (V k = j_.get(j, "kind")) {
            const std::string kind = string(k, Place(place, "kind"), "expected a kind name");
            if (kind == "node") d.kind = Kind::Node;
            else if (kind == "sprite") d.kind = Kind::Sprite;
            else if (kind == "particle") d.kind = Kind::Particle;
            else if (kind == "layout") d.kind = Kind::Layout;
            else fail(Place(place, "kind"), "unknown kind \"" + kind + "\" (node, sprite, particle or layout)");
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
        auto field = [&](const char* key) { return j_.get(j, key); };
        if (V v = field("name")) d.name = string(v, Place(place, "name"), "expected a name");
        if (V v = field("picture")) d.picture = string(v, Place(place, "picture"), "expected a picture name");
        if (d.kind == Kind::Particle || d.kind == Kind::Layout) {
            V v = field("file");
            if (!v) fail(Place(place, "file"), "missing");
            d.file = string(v, Place(place, "file"), "expected a file name");
            if (d.file.empty()) fail(Place(place, "file"), "expected a file name");
        }
        if (V v = field("pos")) d.pos = pair(v, Place(place, "pos"), "expected [x, y]");
        if (V v = field("anchor")) d.anchor = pair(v, Place(place, "anchor"), "expected [x, y]");
        if (V v = field("scale")) d.scale = pair(v, Place(place, "scale"), "expected [sx, sy]");
        if (V v = field("size")) {
            const Vec2 s = pair(v, Place(place, "size"), "expected [width, height], not negative");
            if (s.x < 0 || s.y < 0) fail(Place(place, "size"), "expected [width, height], not negative");
            d.size = Size{s.x, s.y};
        }
        if (V v = field("rotation")) d.rotation = float(number(v, Place(place, "rotation"), "expected degrees"));
        if (V v = field("opacity")) d.opacity = uint8_t(integer(v, Place(place, "opacity"), "expected 0..255", 0, 255));
        if (V v = field("visible")) d.visible = boolean(v, Place(place, "visible"));
        if (V v = field("z")) d.z = integer(v, Place(place, "z"), "expected a whole number", -1e9, 1e9);
        if (V v = field("globalZ")) d.globalZ = float(number(v, Place(place, "globalZ"), "expected a number"));
        if (V v = field("tag")) d.tag = integer(v, Place(place, "tag"), "expected a whole number", -1e9, 1e9);
        if (V v = field("color")) d.color = color(v, Place(place, "color"));
        if (V v = field("children")) {
            if (!j_.isArray(v)) fail(Place(place, "children"), "expected a list of nodes");
            for (size_t i = 0; i < j_.size(v); ++i)
                d.children.push_back(node(j_.at(v, i), Place(place, "children", long(i))));
        }
        return d;
    }

    int frame(V j, const Place& place) const {
        return integer(j, place, "expected a frame number 0..1000000", 0, kMaxFrame);
    }

    std::shared_ptr<const TimelineData> timeline(V j) const {
        const Place place("timeline");
        if (!j_.isObject(j)) fail(place, "expected an object");
        onlyKeys(j, place, {"fps", "duration", "animations", "tracks"});
        auto t = std::make_shared<TimelineData>();
        t->file = file_;
        if (V v = j_.get(j, "fps"))
            t->fps = integer(v, Place(place, "fps"), "expected frames per second 1..1000", 1, kMaxFps);
        std::optional<int> duration;
        if (V v = j_.get(j, "duration")) duration = frame(v, Place(place, "duration"));

        if (V list = j_.get(j, "animations")) {
            if (!j_.isArray(list)) fail(Place(place, "animations"), "expected a list of animations");
            for (size_t i = 0; i < j_.size(list); ++i) {
                const Place p(place, "animations", long(i));
                V a = j_.at(list, i);
                if (!j_.isObject(a)) fail(p, "expected {\"name\", \"start\", \"end\"}");
                onlyKeys(a, p, {"name", "start", "end"});
                TimelineData::Animation anim;
                V name = j_.get(a, "name");
                if (!name) fail(Place(p, "name"), "missing");
                anim.name = string(name, Place(p, "name"), "expected a name");
                if (anim.name.empty()) fail(Place(p, "name"), "expected a name");
                if (t->animation(anim.name)) fail(Place(p, "name"), "\"" + anim.name + "\" is named twice");
                V start = j_.get(a, "start");
                V end = j_.get(a, "end");
                if (!start) fail(Place(p, "start"), "missing");
                if (!end) fail(Place(p, "end"), "missing");
                anim.start = frame(start, Place(p, "start"));
                anim.end = frame(end, Place(p, "end"));
                if (anim.end < anim.start) fail(p, "ends before it starts");
                if (duration && anim.end > *duration)
                    fail(Place(p, "end"), "after the last frame (" + std::to_string(*duration) + ")");
                t->animations.push_back(std::move(anim));
            }
        }

        int last = 0;
        for (const auto& a : t->animations) last = std::max(last, a.end);
        if (V list = j_.get(j, "tracks")) {
            if (!j_.isArray(list)) fail(Place(place, "tracks"), "expected a list of tracks");
            for (size_t i = 0; i < j_.size(list); ++i) {
                t->tracks.push_back(track(j_.at(list, i), Place(place, "tracks", long(i))));
                last = std::max(last, t->tracks.back().keys.back().frame);
            }
        }
        t->duration = duration.value_or(last);
        return t;
    }

    TimelineData::Track track(V j, const Place& place) const {
        using P = TimelineData::Property;
        if (!j_.isObject(j)) fail(place, "expected {\"node\", \"property\", \"keys\"}");
        onlyKeys(j, place, {"node", "property", "keys"});
        TimelineData::Track tr;
        if (V v = j_.get(j, "node")) tr.node = string(v, Place(place, "node"), "expected a node name or path");
        V prop = j_.get(j, "property");
        if (!prop) fail(Place(place, "property"), "missing");
        static const std::pair<const char*, P> names[] = {
            {"position", P::Position}, {"scale", P::Scale},     {"rotation", P::Rotation}, {"opacity", P::Opacity},
            {"visible", P::Visible},   {"picture", P::Picture}, {"color", P::Color}};
        const std::string name = string(prop, Place(place, "property"), "expected a property name");
        const auto* found = std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return name == n.first; });
        if (found == std::end(names))
            fail(Place(place, "property"), "unknown property \"" + name +
                                            "\" (position, scale, rotation, opacity, visible, picture or color)");
        tr.property = found->second;

        V keys = j_.get(j, "keys");
        if (!keys) fail(Place(place, "keys"), "missing");
        if (!j_.isArray(keys) || j_.size(keys) == 0) fail(Place(place, "keys"), "expected a list of keys");
        for (size_t i = 0; i < j_.size(keys); ++i) {
            const Place p(place, "keys", long(i));
            V k = j_.at(keys, i);
            if (!j_.isObject(k)) fail(p, "expected {\"frame\", \"value\"}");
            onlyKeys(k, p, {"frame", "value", "ease"});
            TimelineData::Key key;
            V f = j_.get(k, "frame");
            V v = j_.get(k, "value");
            if (!f) fail(Place(p, "frame"), "missing");
            if (!v) fail(Place(p, "value"), "missing");
            key.frame = frame(f, Place(p, "frame"));
            const Place vp(p, "value");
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
            if (V e = j_.get(k, "ease")) {
                const std::string ease = string(e, Place(p, "ease"), "expected \"linear\" or \"step\"");
                if (ease == "step") key.step = true;
                else if (ease != "linear") fail(Place(p, "ease"), "expected \"linear\" or \"step\"");
            }
            tr.keys.push_back(std::move(key));
        }
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const TimelineData::Key& a, const TimelineData::Key& b) { return a.frame < b.frame; });
        return tr;
    }

    std::string file_;
    View j_;
};

/// jansson's tree.
struct JanssonView {
    using V = json_t*;
    bool isObject(V v) const { return json_is_object(v); }
    bool isArray(V v) const { return json_is_array(v); }
    bool isString(V v) const { return json_is_string(v); }
    bool isNumber(V v) const { return json_is_number(v); }
    bool isBoolean(V v) const { return json_is_boolean(v); }
    bool isTrue(V v) const { return json_is_true(v); }
    V get(V object, const char* key) const { return json_object_get(object, key); }
    size_t size(V array) const { return json_array_size(array); }
    V at(V array, size_t i) const { return json_array_get(array, i); }
    double number(V v) const { return json_number_value(v); }
    std::string_view text(V v) const { return {json_string_value(v), json_string_length(v)}; }
    template <class F>
    void eachKey(V object, F&& f) const {
        const char* key;
        json_t* value;
        json_object_foreach(object, key, value) f(std::string_view(key));
    }
};

/// PlainJson's tree.
struct PlainView {
    using V = const PlainJson::Value*;
    using T = PlainJson::Type;
    const PlainJson* json;
    bool isObject(V v) const { return v->type == T::Object; }
    bool isArray(V v) const { return v->type == T::Array; }
    bool isString(V v) const { return v->type == T::String; }
    bool isNumber(V v) const { return v->type == T::Number; }
    bool isBoolean(V v) const { return v->type == T::True || v->type == T::False; }
    bool isTrue(V v) const { return v->type == T::True; }
    V get(V object, const char* key) const { return json->get(object, key); }
    size_t size(V array) const { return array->type == T::Array ? array->count : 0; }
    V at(V array, size_t i) const { return json->at(array, i); }
    double number(V v) const { return v->number; }
    std::string_view text(V v) const { return v->text; }
    template <class F>
    void eachKey(V object, F&& f) const {
        for (uint32_t i = 0; i < object->count; ++i) f(json->keyAt(object, i));
    }
};

/// The file's text read into descriptions; plain JSON the quick way, the rest by jansson, which
/// also words the syntax errors.
std::shared_ptr<Document> readDocument(const std::string& file, const std::string& text) {
    std::shared_ptr<Document> doc;
    PlainJson plain;
    if (plain.parse(text)) {
        doc = Reader<PlainView>(file, PlainView{&plain}).document(plain.root());
    } else {
        json_error_t err;
        JsonPtr json(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &err));
        if (!json)
            throw Failure{file + ": line " + std::to_string(err.line) + ", column " + std::to_string(err.column) +
                          ": " + err.text};
        doc = Reader<JanssonView>(file, JanssonView{}).document(json.get());
    }
    doc->text = text;
    return doc;
}

// Parsed files by the name they were asked for. Each use reads the file again and compares the
// text, so a file that changed, or another engine with other assets, never sees stale data.
std::map<std::string, std::shared_ptr<const Document>>& cache() {
    // Created at the first call and kept until the program ends or clearCache empties it.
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
        std::shared_ptr<const Document> doc = readDocument(file, *text);
        c[file] = doc;
        return doc;
    } catch (const Failure& f) {
        c.erase(file);
        *error = f.message;
        return nullptr;
    }
}

// Says nothing while no engine exists, since the log belongs to the engine.
void logLine(const std::string& text) {
    if (Engine::exists()) Engine::current().log("layout", text);
}

class Builder {
public:
    explicit Builder(const std::string& top) : chain_{top} {}

    Node::Ptr make(const NodeDesc& d, const std::string& file, const Place& place) {
        Node::Ptr n;
        switch (d.kind) {
            case Kind::Node: n = Node::create(); break;
            case Kind::Sprite: {
                auto s = Sprite::create();
                if (!d.picture.empty() && !s->setTexture(d.picture))
                    logLine(file + ": " + Place(place, "picture").text() + ": missing picture \"" + d.picture + "\"");
                n = s;
                break;
            }
            case Kind::Particle: {
                std::string error;
                n = ParticleSystem::load(d.file, &error);
                if (!n) {
                    // Missing or damaged, the rest of the screen is still there.
                    logLine(file + ": " + Place(place, "file").text() + ": no particle system from \"" + d.file + "\"" +
                            (error.empty() || error == d.file + ": missing or unreadable" ? "" : ": " + error));
                    n = Node::create();
                }
                break;
            }
            case Kind::Layout: n = nested(d, file, place); break;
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
        for (size_t i = 0; i < d.children.size(); ++i)
            n->addChild(make(d.children[i], file, Place(place, "children", long(i))));
        return n;
    }

private:
    // A sub-layout that cannot be built is left out like a missing one: a plain node holds its
    // place, so one damaged file never blanks the screen around it.
    Node::Ptr nested(const NodeDesc& d, const std::string& file, const Place& at) {
        const std::string place = file + ": " + Place(at, "file").text() + ": ";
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
        Node::Ptr n = make(doc->root, d.file, "root");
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
        return Builder(file).make(doc->root, file, "root");
    } catch (const Failure& f) {
        logLine(f.message);
        return nullptr;
    }
}

// Each call makes a separate Timeline over the same const data as the cached document. Only the
// timeline of the named file counts, not those of layouts nested in it.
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
        auto doc = readDocument(fileName, text);
        return Builder(fileName).make(doc->root, fileName, "root");
    } catch (const Failure& f) {
        if (error) *error = f.message;
        return nullptr;
    }
}

std::shared_ptr<Timeline> parseTimeline(const std::string& text, const std::string& fileName, std::string* error) {
    try {
        auto doc = readDocument(fileName, text);
        if (!doc->timeline) throw Failure{fileName + ": no timeline"};
        return std::make_shared<Timeline>(doc->timeline);
    } catch (const Failure& f) {
        if (error) *error = f.message;
        return nullptr;
    }
}

// Trees already built do not depend on the cache, and existing Timelines share ownership of their
// data, so both outlive this call.
void clearCache() { cache().clear(); }

}  // namespace engine::layout
