/*
 * Holds the GLSL for three kinds of drawing: meshes with light, shadow and decals; flat batches
 * with tint, greyscale and a band of light; and full-screen passes that smooth edges and darken
 * folds. One source serves many programs, since the `#if` blocks are settled by the features when
 * it is compiled. The C++ side finds uniforms and samplers by name and attributes by location, so
 * a change to either has to be made on both sides.
 */
#pragma once

namespace Tolva::Engine::Gl {

/// GLSL ES 3.00, without the version line and the features' `#define`s. Every result is premultiplied.
struct ShaderSource {
    // Both stages are compiled with the same features, which keeps them in step: vShadow is
    // written under SHADOWED and read under SHADOWED.
    const char* vertex;
    const char* fragment;
};

// CATCHER is tested before LIT and paints only the shadow: at alpha 0.5 and sunlight 0.25 it gives
// 0.5 * 0.75 = 0.375. DECAL counts only under LIT, where a texture is laid over the vertex colour
// instead of multiplied with it. In Lit, a surface that faces the light has `wrapped` 1, and full
// shadow lowers that to 0.4 + 0.25 = 0.65. Below about 0.53 shadow changes nothing, so the side
// turned away is not darkened twice. The repeated squaring of `wide` makes it the 16th power of
// `facing`.
inline constexpr ShaderSource MESH_SOURCE{R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aDecalUv;
uniform mat4 uToClip, uToWorld, uToShadow;
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
out vec4 vColor;
out vec3 vNormal, vShadow;
out vec2 vUv, vDecalUv;
invariant gl_Position; // A coat must land exactly on the surface under it.

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor * uColor;
    vNormal = normalize(uNormalToWorld * aNormal);
    vUv = aUv;
    vDecalUv = aDecalUv;
#if SHADOWED
    // Looking the shadow up a little off the surface keeps it from shading itself.
    vShadow = (uToShadow * (uToWorld * vec4(aPosition, 1.0) + vec4(vNormal * 0.03, 0.0))).xyz;
#endif
}
)glsl",
                                          R"glsl(
uniform sampler2D uTexture, uDecal;
uniform highp sampler2DShadow uDepth;
uniform vec4 uDecalColor;
uniform vec4 uParams; // Gloss, metal.
uniform vec3 uLight, uViewer, uHalfway;
in vec4 vColor;
in vec3 vNormal, vShadow;
in vec2 vUv, vDecalUv;
out vec4 result;

float Sunlight() {
#if SHADOWED
    return texture(uDepth, vec3(vShadow.xy, min(vShadow.z, 1.0)));
#else
    return 1.0;
#endif
}

// Light wraps round the form, and the shade is a deeper and warmer version of the colour, never grey.
vec3 Lit(vec3 albedo) {
    vec3 normal = normalize(vNormal);
    float sun = Sunlight();
    float wrapped = dot(normal, uLight) * 0.5 + 0.5;
    wrapped = mix(min(wrapped, 0.4 + wrapped * 0.25), wrapped, sun);
    // Polished metal and glass mirror bands of light and dark.
    float band = abs(fract(dot(normal, vec3(0.95, 1.15, 0.45)) + 0.55) * 2.0 - 1.0);
    wrapped = mix(wrapped, band, uParams.y);
    vec3 shade = albedo * (albedo * vec3(0.36, 0.32, 0.30) + vec3(0.30, 0.28, 0.30));
    vec3 color = mix(shade, albedo * 1.04 + 0.015, smoothstep(0.05, 0.93, wrapped));

    float facing = max(dot(normal, uHalfway), 0.0);
    float wide = facing * facing;
    wide *= wide;
    wide *= wide;
    wide *= wide;
    float rim = 1.0 - abs(dot(normal, uViewer));
    float shine = (smoothstep(0.984, 0.996, facing) * 0.8 + wide * 0.16) * (0.25 + 0.75 * sun) + rim * rim * rim * 0.13;
    shine += uParams.y * 0.7 * smoothstep(0.6, 1.1, band);
    return mix(color, vec3(1.0), shine * uParams.x);
}

void main() {
#if CATCHER
    result = vec4(vColor.rgb, 1.0) * vColor.a * (1.0 - Sunlight());
#elif LIT
    vec3 albedo = vColor.rgb;
#if TEXTURED
    vec4 paint = texture(uTexture, vUv);
    albedo = albedo * (1.0 - paint.a) + paint.rgb;
#endif
    vec3 color = Lit(albedo);
#if DECAL
    color = mix(color, uDecalColor.rgb, texture(uDecal, vDecalUv).a * uDecalColor.a);
#endif
    result = vec4(color, 1.0) * vColor.a;
#else
    result = vec4(vColor.rgb, 1.0) * vColor.a;
#if TEXTURED
    result *= texture(uTexture, vUv);
#endif
#endif
}
)glsl"};

// The tint is multiplied in before colour is premultiplied: (1, 0.5, 0, 0.5) becomes (0.5, 0.25,
// 0, 0.5). TEXTURED without TINTED drops the vertex colour altogether, so it suits only batches
// that are plain white. The greyscale weights add up to 1, which keeps grey within alpha. The
// shine blends towards `color.a`, which is white in premultiplied terms, so transparent pixels
// stay transparent. It is strongest up to 0.55 half widths from the middle of the band and gone at
// 1.
inline constexpr ShaderSource LIST_SOURCE{R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
uniform vec4 uColor;
out vec4 vColor;
out vec2 vUv;

void main() {
    vec4 position = uToClip * vec4(aPosition, 1.0);
    // The depth range is fitted to the meshes alone, and must not cut anything else off.
    gl_Position = vec4(position.xy, clamp(position.z, -0.9999 * position.w, 0.9999 * position.w), position.w);
    vec4 color = aColor * uColor;
    vColor = vec4(color.rgb, 1.0) * color.a;
    vUv = aUv;
}
)glsl",
                                          R"glsl(
uniform sampler2D uTexture;
uniform vec4 uParams; // A pixel's distance from the band of light, in half widths: dot(xy, pixel) + z.
in vec4 vColor;
in vec2 vUv;
out vec4 result;

void main() {
#if TEXTURED && TINTED
    vec4 color = texture(uTexture, vUv) * vColor;
#elif TEXTURED
    vec4 color = texture(uTexture, vUv);
#else
    vec4 color = vColor;
#endif
#if GREYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.30, 0.59, 0.11)));
#endif
#if SHINE
    float away = abs(dot(uParams.xy, gl_FragCoord.xy) + uParams.z);
    color.rgb = mix(color.rgb, vec3(color.a), 0.55 * (1.0 - smoothstep(0.55, 1.0, away)));
#endif
    result = color;
}
)glsl"};

// Needs no vertex data: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the screen. Smoothed turns the brightness gradient by a quarter to get the edge's
// direction; at a brightest value of 1 it leaves contrasts under 0.14 alone. Occlusion takes six
// opposite pairs, each turned 30 degrees and drawn in to 0.88 of the last. Depth differences
// beyond 0.5 count for nothing, so a distant background gets no dark rim around a near object.
// Pixels at the far plane are left out.
inline constexpr ShaderSource POST_SOURCE{R"glsl(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)glsl",
                                          R"glsl(
uniform sampler2D uTexture, uDepth;
uniform vec4 uParams; // The size of a pixel in xy; the depth range in world units; the pixels to a world unit.
in vec2 vUv;
out vec4 result;

vec4 At(vec2 pixels) {
    return textureLod(uTexture, vUv + pixels * uParams.xy, 0.0);
}

float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.30, 0.59, 0.11));
}

// Blurs along an edge, never across it: the brightness of the four corners tells which way it runs.
vec4 Smoothed(vec4 centre) {
    vec4 corners = vec4(Luma(At(vec2(-0.5, -0.5))), Luma(At(vec2(0.5, -0.5))), Luma(At(vec2(-0.5, 0.5))),
                        Luma(At(vec2(0.5, 0.5))));
    float darkest = min(min(min(corners.x, corners.y), min(corners.z, corners.w)), Luma(centre));
    float brightest = max(max(max(corners.x, corners.y), max(corners.z, corners.w)), Luma(centre));
    vec2 along = vec2(dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)), dot(corners, vec4(1.0, -1.0, 1.0, -1.0)));
    if (brightest - darkest < 0.06 + 0.08 * brightest || dot(along, along) < 1e-6) {
        return centre;
    }
    along = normalize(along) * 0.6;
    return (At(along) + At(-along)) * 0.5;
}

float Distance(vec2 pixels) {
    return textureLod(uDepth, vUv + pixels * uParams.xy, 0.0).r * uParams.z;
}

// A point lies in a fold if it is farther away than the middle between two neighbours on opposite sides of it.
float Occlusion() {
    float here = Distance(vec2(0.0));
    float folded = 0.0;
    vec2 step = vec2(0.09 * uParams.w, 0.0);
    for (int i = 0; i < 6; ++i) {
        float depth = here - (Distance(step) + Distance(-step)) * 0.5;
        folded += smoothstep(0.005, 0.06, depth) * (1.0 - smoothstep(0.2, 0.5, depth));
        step = mat2(0.866, 0.5, -0.5, 0.866) * step * 0.88;
    }
    return here < uParams.z * 0.9999 ? folded / 6.0 : 0.0;
}

void main() {
    result = At(vec2(0.0));
#if FXAA
    result = Smoothed(result);
#endif
#if OCCLUSION
    result.rgb *= 1.0 - 0.45 * Occlusion();
#endif
}
)glsl"};

} // namespace Tolva::Engine::Gl
