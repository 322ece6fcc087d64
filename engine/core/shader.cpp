/*
 * Builds shader records from a known vertex shader name and a fragment source read through the
 * engine, and answers typed lookups of the uniforms set on them. Each successful creation gives a
 * separate record with its own uniforms, so two programs made from the same file share no values.
 */
#include "engine/core/shader.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

const std::vector<std::string>& ShaderProgram::builtInVertexShaders() {
    // "noMVP" variants take vertices already in clip space.
    static const std::vector<std::string> names = {
        "position_texture_color",
        "position_texture_color_noMVP",
        "position_color",
        "position_color_noMVP",
    };
    return names;
}

ShaderProgram::ShaderProgram(std::string vertexName, std::string fragmentFile, std::string fragmentSource)
    : vertexName_(std::move(vertexName)), fragmentFile_(std::move(fragmentFile)), fragmentSource_(std::move(fragmentSource)) {}

std::shared_ptr<ShaderProgram> ShaderProgram::create(const std::string& vertexName, const std::string& fragmentFile) {
    // Without an engine there is neither a log nor a file source, so this failure, unlike the two
    // below, is silent.
    if (!Engine::exists()) return nullptr;
    Engine& e = Engine::current();
    const auto& known = builtInVertexShaders();
    if (std::find(known.begin(), known.end(), vertexName) == known.end()) {
        e.log("shader", "unknown built-in vertex shader \"" + vertexName + "\"");
        return nullptr;
    }
    auto source = e.files().read(fragmentFile);
    if (!source) {
        e.log("shader", fragmentFile + ": missing or unreadable");
        return nullptr;
    }
    return std::make_shared<ShaderProgram>(vertexName, fragmentFile, std::move(*source));
}

std::optional<float> ShaderProgram::uniformFloat(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return std::nullopt;
    // get_if gives null for the other type, so nothing is converted: after "t" was set to a Vec2,
    // asking for it as a float gives nullopt.
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return std::nullopt;
}

std::optional<Vec2> ShaderProgram::uniformVec2(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return std::nullopt;
    if (const Vec2* v = std::get_if<Vec2>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace engine
