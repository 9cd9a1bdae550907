{
  "name": "UI/ChannelNoise", "blend": "Alpha",
  "properties": { "_Color": "#FFFFFF", "_UseUIAlphaClip": 0, "_NoiseStrength": 0, "_NoiseSeed": 0, "_Segment": 12 }
}
#fragment
// A glitch: in each of `_Segment` bands, red and blue slip apart by an amount of the band's own.
vec4 shade() {
    float band = floor(uv0.y * _Segment);
    float noise = fract(sin(band * 12.9898 + floor(_NoiseSeed) * 7.233) * 437.585) * 2.0 - 1.0;
    vec2 slip = vec2(noise * _NoiseStrength, 0);
    vec4 red = texture(_MainTex, uv0.xy + slip);
    vec4 green = texture(_MainTex, uv0.xy);
    vec4 blue = texture(_MainTex, uv0.xy - slip);
    float alpha = max(green.a, max(red.a, blue.a));
    if (_UseUIAlphaClip > 0.0 && alpha < 0.001) discard;
    vec3 split = vec3(red.r * red.a, green.g * green.a, blue.b * blue.a) / max(alpha, 1e-4);
    return vec4(split, alpha) * color * _Color;
}
