{ "name": "UI/GuideMask", "blend": "Alpha",
  "properties": { "_MaskRect": [0, 0, 0, 0], "_MaskTex": null, "_RimColor": "#F2B84B", "_Radius": 24 } }
#fragment
// The image's colour, but for a rounded window with a pulsing rim. The alpha of _MaskTex shapes the window further.
vec4 shade() {
    vec2 pixels = 1.0 / fwidth(uv0.xy);
    if (_MaskRect.z <= 0.0 || _MaskRect.w <= 0.0) return color;

    vec2 place = (uv0.xy - _MaskRect.xy) / _MaskRect.zw;
    vec2 size = _MaskRect.zw * pixels;
    vec2 past = (abs(place - 0.5) - 0.5) * size + _Radius;
    float outside = length(max(past, 0.0)) - _Radius;

    float window = clamp(0.5 - outside, 0.0, 1.0) * texture(_MaskTex, place).a;
    float rim = 1.0 - smoothstep(2.0, 7.0 + 3.0 * sin(time * 5.0), abs(outside));
    vec4 shaded = mix(color, _RimColor, rim);
    return vec4(shaded.rgb, shaded.a * (1.0 - window));
}
