#pragma once
// A shader program as a record: which built-in vertex shader, the fragment source and the uniform
// values a renderer hands to it. Nothing here compiles GPU code.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class ShaderProgram {
public:
    using Uniform = std::variant<float, Vec2>;

    /// vertexName names a built-in vertex shader (see builtInVertexShaders()); the fragment source is
    /// read through Files. nullptr (and a "shader" log line) when the file is missing or the name unknown.
    static std::shared_ptr<ShaderProgram> create(const std::string& vertexName, const std::string& fragmentFile);
    /// Names of the vertex shaders the engine brings.
    static const std::vector<std::string>& builtInVertexShaders();

    ShaderProgram(std::string vertexName, std::string fragmentFile, std::string fragmentSource);

    const std::string& vertexName() const { return vertexName_; }
    const std::string& fragmentFile() const { return fragmentFile_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    /// Sets or replaces a uniform (a new type replaces the old one).
    void setUniform(const std::string& name, float v) { uniforms_[name] = v; }
    void setUniform(const std::string& name, Vec2 v) { uniforms_[name] = v; }
    /// nullopt when unset or of the other type.
    std::optional<float> uniformFloat(const std::string& name) const;
    std::optional<Vec2> uniformVec2(const std::string& name) const;
    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }

private:
    std::string vertexName_, fragmentFile_, fragmentSource_;
    std::map<std::string, Uniform> uniforms_;
};

}  // namespace engine
