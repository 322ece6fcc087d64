#include "engine/core/trace.h"

#include "engine/core/real_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace engine {

namespace {

void writeString(std::string& out, const char* s, size_t n) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, since as a signed char a byte from 0x80 up would be negative, pass the test
        // for control characters and break UTF-8 text.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);  // UTF-8 passes through
                }
        }
    }
    out += '"';
}

// Shortest text that reads back to the same value. Most reals come from floats (node tree,
// touches), so a double that is exactly a float prints as that float: 0.1f is "0.1", not
// "0.100000001". A ".0" keeps whole values real for readers that look at the JSON type.
void writeReal(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    const bool isFloat = std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<double>(static_cast<float>(v)) == v;
#ifdef __EMSCRIPTEN__
    // The browser's C++ library has no floating-point to_chars; this writes the same text.
    char* end = isFloat ? writeShortest(buf, static_cast<float>(v)) : writeShortest(buf, v);
#else
    char* end = (isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v)) : std::to_chars(buf, buf + sizeof buf, v)).ptr;
#endif
    std::string_view text(buf, static_cast<size_t>(end - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void writeValue(std::string& out, const json_t* v) {
    switch (json_typeof(v)) {
        case JSON_OBJECT: {
            out += '{';
            bool first = true;
            const char* key;
            json_t* value;
            // The macro needs a non-const object; the loop itself changes nothing.
            json_object_foreach(const_cast<json_t*>(v), key, value) {
                if (!first) out += ',';
                first = false;
                writeString(out, key, std::strlen(key));
                out += ':';
                writeValue(out, value);
            }
            out += '}';
            break;
        }
        case JSON_ARRAY: {
            out += '[';
            for (size_t i = 0; i < json_array_size(v); ++i) {
                if (i) out += ',';
                writeValue(out, json_array_get(v, i));
            }
            out += ']';
            break;
        }
        case JSON_STRING: writeString(out, json_string_value(v), json_string_length(v)); break;
        case JSON_INTEGER: {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, json_integer_value(v));
            out.append(buf, r.ptr);
            break;
        }
        case JSON_REAL: writeReal(out, json_real_value(v)); break;
        case JSON_TRUE: out += "true"; break;
        case JSON_FALSE: out += "false"; break;
        case JSON_NULL: out += "null"; break;
    }
}

}  // namespace

Trace::~Trace() { closeFile(); }

// Stdout is flushed but left open, since it was not opened here. Clearing file_ makes a second
// call do nothing.
void Trace::closeFile() {
    if (!file_) return;
    std::fflush(file_);
    if (ownsFile_) std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

void Trace::setFrameSource(FrameSource f) { frames_ = std::move(f); }

bool Trace::openFile(const std::string& path, std::string* error) {
    if (path == "-") {
        closeFile();
        file_ = stdout;
        return true;
    }
    // Opened before the old file is closed, so that a failure leaves the current output in place.
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "cannot open trace file '" + path + "': " + std::strerror(errno);
        return false;
    }
    closeFile();
    file_ = f;
    ownsFile_ = true;
    return true;
}

void Trace::setSink(Sink s) { sink_ = std::move(s); }

bool Trace::enabled() const { return sink_ || file_; }

void Trace::emit(const char* ev, json_t* fields) {
    if (!enabled()) {
        json_decref(fields);
        return;
    }
    line_.assign("{\"f\":");
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, frames_ ? frames_() : uint64_t{0});
    line_.append(buf, r.ptr);
    line_ += ",\"ev\":";
    writeString(line_, ev, std::strlen(ev));
    // fields may be null: the jansson calls here accept it, and the line then holds just the frame
    // and the event name.
    if (json_is_object(fields)) {
        const char* key;
        json_t* value;
        json_object_foreach(fields, key, value) {
            // The head of the line already uses these two names, and a caller's field would repeat
            // the key.
            if (std::strcmp(key, "f") == 0 || std::strcmp(key, "ev") == 0) continue;
            line_ += ',';
            writeString(line_, key, std::strlen(key));
            line_ += ':';
            writeValue(line_, value);
        }
    }
    line_ += '}';
    json_decref(fields);

    // A sink gets the line without a newline, and an open file then gets nothing.
    if (sink_) {
        sink_(line_);
        return;
    }
    // Flushed per line so that a crash keeps everything up to the last event.
    line_.push_back('\n');
    std::fwrite(line_.data(), 1, line_.size(), file_);
    std::fflush(file_);
}

void Trace::flush() {
    if (file_) std::fflush(file_);
}

}  // namespace engine
