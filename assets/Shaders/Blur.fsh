// Box blur over a square of sampleNum x sampleNum texels, blurRadius texels wide.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

vec4 blur(vec2 p) {
    if (blurRadius > 0.0 && sampleNum > 1.0) {
        vec4 sum = vec4(0.0);
        float count = 0.0;
        vec2 unit = 1.0 / resolution;
        float r = blurRadius;
        float step = r / sampleNum;
        for (float x = -r; x < r; x += step) {
            for (float y = -r; y < r; y += step) {
                float weight = (r - abs(x)) * (r - abs(y));
                sum += texture2D(u_texture, p + vec2(x * unit.x, y * unit.y)) * weight;
                count += weight;
            }
        }
        return sum / count;
    }
    return texture2D(u_texture, p);
}

void main(void) {
    gl_FragColor = blur(v_texCoord) * v_fragmentColor;
}
