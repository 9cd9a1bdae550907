{ "name": "UI/Glow", "blend": "Premultiplied",
  "properties": { "_Color": "#FFFFFF", "_Threshold": 0.7, "_Strength": 1, "_Radius": 8 } }
#fragment
// Adds to each pixel the light of the bright ones around it, sampled along a spiral of _Radius texels.
vec4 shade() {
    const int taps = 16;
    vec2 reach = _Radius / vec2(textureSize(_MainTex, 0));
    vec3 light = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float angle = 2.4 * float(i);
        vec4 near = texture(_MainTex, uv0.xy + vec2(cos(angle), sin(angle)) * reach * (float(i) + 0.5) / float(taps));
        light += near.rgb * near.a * smoothstep(_Threshold, 1.0, max(near.r, max(near.g, near.b)));
    }
    vec4 own = texture(_MainTex, uv0.xy) * color;
    return vec4(own.rgb * own.a + light * _Color.rgb * _Strength * color.a / float(taps), own.a);
}
