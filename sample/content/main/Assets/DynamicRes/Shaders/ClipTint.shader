{ "name": "UI/ClipTint", "blend": "Alpha", "properties": { "_Color": "#FFFFFF" } }
#fragment
vec4 shade() {
    vec4 tinted = texture(_MainTex, uv0.xy) * color * _Color;
    vec3 grey = vec3(dot(tinted.rgb, vec3(0.299, 0.587, 0.114)));
    vec2 kept = step(uv1.xy, localPosition.xy) * step(localPosition.xy, uv2.xy);
    return vec4(mix(tinted.rgb, grey, uv3.x), tinted.a * kept.x * kept.y);
}
