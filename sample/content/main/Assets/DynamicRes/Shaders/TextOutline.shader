{ "name": "UI/TextOutline", "blend": "Alpha", "properties": { "_Color": "#FFFFFF" } }
#vertex
// The outline's reach in the texture comes as one number, which would not survive interpolation.
void vertex() { uv1.zw = vec2(floor(uv1.x) * 1e-6, fract(uv1.x)); }
#fragment
// The widened quad reaches into the neighbours in the atlas: only the glyph's own rectangle counts.
float coverage(vec2 at) {
    vec2 inside = step(tangent.xy, at) * step(at, tangent.zw);
    return texture(_MainTex, at).a * inside.x * inside.y;
}

vec4 shade() {
    float around = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        vec2 reach = vec2(cos(angle), sin(angle)) * uv1.zw;
        around = max(around, max(coverage(uv0.xy + reach), coverage(uv0.xy + reach * 0.5)));
    }

    // A canvas group's fade reaches only the vertex colour, so the outline is never more solid than that.
    float glyph = coverage(uv0.xy);
    float fill = glyph * color.a;
    float rim = around * (1.0 - glyph) * min(uv1.y, color.a);
    vec2 kept = step(uv2.xy, localPosition.xy) * step(localPosition.xy, uv3.xy);
    vec3 mixed = (color.rgb * fill + normal * rim) / max(fill + rim, 1e-4);
    return vec4(mixed, (fill + rim) * kept.x * kept.y) * _Color;
}
