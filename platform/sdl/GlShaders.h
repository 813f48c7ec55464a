#pragma once

// Shader bodies without their version line (GlShader adds the one the context needs).
namespace platform::shaders {

// Lit (or unlit) instanced primitive with emission and linear distance fog. Light and fog are
// worked out per vertex: the primitives are low-poly and flat-faced, and the pixel stage is
// what software GL pays for. Variants: TEXTURED samples the texture per pixel (else the whole
// colour comes from the vertex stage); ALPHA_CUT discards clear pixels of see-through things
// (opaque ones must not discard, so depth is tested before shading).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvST;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFog;
uniform vec3 uFogColor;
uniform int uUnlit;
#ifdef TEXTURED
out vec2 vUV;
out vec4 vLit;
out vec3 vAdd;
out float vFogKeep;
#else
out vec4 vFinal;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vec3 light = vec3(1.0);
    if (uUnlit == 0) {
        vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
        light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
    float keep = 1.0;
    if (uFog.z > 0.5) {
        float dist = length(world.xyz - uCameraPos);
        keep = clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    }
#ifdef TEXTURED
    vUV = aUV * iUvST.xy + iUvST.zw;
    vLit = vec4(iColor.rgb * light, iColor.a);
    vAdd = iEmission.rgb;
    vFogKeep = keep;
#else
    vFinal = vec4(mix(uFogColor, iColor.rgb * light + iEmission.rgb, keep), iColor.a);
#endif
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
#ifdef TEXTURED
in vec2 vUV;
in vec4 vLit;
in vec3 vAdd;
in float vFogKeep;
uniform sampler2D uTex;
uniform vec3 uFogColor;
#else
in vec4 vFinal;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 t = texture(uTex, vUV);
    vec4 c = vec4(mix(uFogColor, t.rgb * vLit.rgb + vAdd, vFogKeep), t.a * vLit.a);
#else
    vec4 c = vFinal;
#endif
#ifdef ALPHA_CUT
    if (c.a < 0.004) discard;
#endif
    fragColor = c;
}
)";

// Camera-facing round billboards.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 iPosSize;
layout(location = 4) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 world = iPosSize.xyz + (uCamRight * aPos.x + uCamUp * aPos.y) * iPosSize.w;
    vWorld = world;
    vUV = aUV;
    vColor = iColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    float r = length(vUV - vec2(0.5)) * 2.0;
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a < 0.004) discard;
    vec3 c = vColor.rgb;
    if (uFog.z > 0.5) {
        float dist = length(vWorld - uCameraPos);
        c = mix(uFogColor, c, clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0));
    }
    fragColor = vec4(c, a);
}
)";

// Screen-space UI: pixels in. Variant RADIAL cuts a radial fill in the fragment stage; it is a
// program of its own because software GL shades both sides of a branch; UNTEXTURED is the plain
// colour of the backdrop's gradient bands.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
out vec2 vLocal;
out vec4 vFill;
void main() {
    vUV = aUV;
    vColor = aColor;
    vLocal = aLocal;
    vFill = aFill;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec2 vLocal;
in vec4 vFill;
uniform sampler2D uTex;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
#ifdef RADIAL
    // Radial fill: y amount, z origin (0 bottom, 1 right, 2 top, 3 left), w clockwise.
    vec2 p = vLocal - vec2(0.5);
    float a = atan(p.y, p.x);
    float originAngle = (vFill.z - 1.0) * (TAU / 4.0);
    float from = vFill.w > 0.5 ? originAngle - a : a - originAngle;
    float t = mod(from, TAU) / TAU;
    if (t > vFill.y || vFill.y <= 0.0) discard;
#endif
#ifdef UNTEXTURED
    fragColor = vColor;
#else
    fragColor = texture(uTex, vUV) * vColor;
#endif
}
)";

// Edge smoothing of the finished scene (a fast approximate filter): where a pixel and its four
// neighbours differ enough in luma, it is blended with the two neighbours across the edge.
// Five unfiltered fetches a pixel: each texture lookup is what software GL pays most for.
// A full-screen wash (`uTint`, by its alpha) is blended over the result in the same pass.
// The full-screen triangle comes from the vertex index alone.
inline constexpr const char* kFxaaVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kFxaaFragment = R"(
uniform sampler2D uScene;
uniform vec4 uTint;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 top = textureSize(uScene, 0) - 1;
    vec3 c = texelFetch(uScene, p, 0).rgb;
    vec3 n = texelFetch(uScene, min(p + ivec2(0, 1), top), 0).rgb;
    vec3 s = texelFetch(uScene, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(uScene, min(p + ivec2(1, 0), top), 0).rgb;
    vec3 w = texelFetch(uScene, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float m = Luma(c), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float lo = min(m, min(min(ln, ls), min(le, lw)));
    float hi = max(m, max(max(ln, ls), max(le, lw)));
    float across = abs(ln + ls - 2.0 * m), along = abs(le + lw - 2.0 * m);
    vec3 pair = across >= along ? n + s : e + w;
    float edge = step(max(1.0 / 24.0, hi * 0.125), hi - lo);
    fragColor = vec4(mix(mix(c, pair * 0.5, edge * 0.5), uTint.rgb, uTint.a), 1.0);
}
)";

// The finished scene, drawn smaller than the window, scaled up to fill it. At a whole-number
// ratio each scene pixel is repeated (one unfiltered fetch, the cheapest a pixel gets on
// software GL); at any other, filtered so that rows and columns do not come out uneven.
inline constexpr const char* kUpscaleFragment = R"(
uniform sampler2D uScene;
uniform vec2 uWindow;
out vec4 fragColor;
void main() {
#ifdef WHOLE_RATIO
    ivec2 p = ivec2(gl_FragCoord.xy * vec2(textureSize(uScene, 0)) / uWindow);
    fragColor = vec4(texelFetch(uScene, p, 0).rgb, 1.0);
#else
    fragColor = vec4(texture(uScene, gl_FragCoord.xy / uWindow).rgb, 1.0);
#endif
}
)";

}  // namespace platform::shaders
