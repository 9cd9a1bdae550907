{
  "name": "Effects/ClippedParticle", "blend": "Additive",
  "properties": {
    "_Color": "#FFFFFF", "_UseClip": 0,
    "_ClipRect": [-32767, -32767, 32767, 32767], "_ClipRect1": [-32767, -32767, 32767, 32767]
  }
}
#fragment
float within(vec4 rect) {
    vec2 inside = step(rect.xy, worldPosition.xy) * step(worldPosition.xy, rect.zw);
    return inside.x * inside.y;
}

vec4 shade() {
    float kept = _UseClip > 0.0 ? within(_ClipRect) * within(_ClipRect1) : 1.0;
    return texture(_MainTex, uv0.xy) * color * _Color * vec4(1, 1, 1, kept);
}
