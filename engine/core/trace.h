#pragma once
#include <jansson.h>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace engine {

/// JSON Lines trace of what the game does: one object per event, {"f": frame, "ev": kind, ...}.
class Trace {
public:
    using FrameSource = std::function<uint64_t()>;
    using Sink = std::function<void(const std::string& line)>;

    Trace() = default;
    ~Trace();                       // flushes and closes an opened file (never closes stdout)
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Where "f" comes from; without one every event is at frame 0.
    void setFrameSource(FrameSource f);
    /// "-" is standard output. False (and a message in *error) when the file cannot be opened.
    bool openFile(const std::string& path, std::string* error);
    /// Lines go to the sink instead of a file (tests); line has no trailing newline.
    void setSink(Sink s);
    bool enabled() const;           // a file or a sink is set

    /// Emits one event; takes ownership of fields (a JSON object, or nullptr for none).
    /// The line is compact and starts with "f" then "ev", then the fields in insertion order;
    /// fields named "f" or "ev" are dropped. Reals print in the shortest form that reads back
    /// to the same value (a float's shortest form when the value is one). UTF-8 is kept as is.
    /// When disabled: frees fields and does nothing.
    void emit(const char* ev, json_t* fields);
    void flush();

private:
    void closeFile();

    FrameSource frames_;
    Sink sink_;
    FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string line_;              // reused between events
};

}  // namespace engine
